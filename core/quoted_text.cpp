/*
 * Writes and reads the one-line quoted form of a text. quotedText escapes the four characters that
 * would end the text or break the line, then wraps the result in quotes. takeQuotedText reverses
 * this and consumes the text from the front of a view, so a caller can read several quoted fields
 * in turn.
 */
#include "core/quoted_text.h"

#include <algorithm>

namespace delovar {

std::string quotedText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t from = 0; from < text.size();) {
        // The run up to the next character that needs an escape goes at once.
        const std::size_t stop = std::min(text.find_first_of("\"\\\r\n", from), text.size());
        // The run before the escape is copied unchanged, and so is the whole tail when no escape
        // is left.
        out.append(text, from, stop - from);
        if (stop == text.size()) break;
        const char c = text[stop];
        from = stop + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
        }
    }
    out += '"';
    return out;
}

std::optional<std::string> takeQuotedText(std::string_view& rest, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::string> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (rest.empty() || rest.front() != '"') return fail("a text must stand in double quotes");
    std::string out;
    std::size_t i = 1;
    // The loop stops at the first quote that is not escaped; escaped quotes are consumed by the
    // switch below.
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] != '\\') {
            out += rest[i];
            continue;
        }
        // A backslash as the last character leaves i at the end, which the closing-quote check
        // then reports.
        if (++i == rest.size()) break;
        switch (rest[i]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                return fail(std::string("unknown escape \\") + rest[i]);
        }
    }
    if (i >= rest.size()) return fail("a text has no closing quote");
    // Takes the closing quote off as well; on any failure `rest` is left untouched.
    rest.remove_prefix(i + 1);
    return out;
}

}  // namespace delovar
