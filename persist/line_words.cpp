/*
 * Seals the data folder's line files and reads them back, and reads one line's words from its
 * front. `seal` appends "check HEX", the FNV-1a hash of the text, continued from `before`.
 * `sealedLines` checks the hash before any line is looked at, then splits what came before the
 * check line into lines. A `Words` keeps the unread rest of its line, and each reader takes its
 * word from the front of that rest.
 */
#include "persist/line_words.h"

#include <cstdio>

#include "core/quoted_text.h"

namespace delovar {

// The loop goes on from `hash`, so hashing B from A's result gives the same as hashing A followed
// by B. `seal`'s `before` relies on this.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash) {
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(std::uint64_t n) {
    // 16 digits plus the terminating null; the zero padding makes every check 16 lowercase digits,
    // and `sealedLines` compares that text exactly.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(n));
    return text;
}

void seal(std::string& text, std::uint64_t before) {
    const std::string check = hex(fnv1a(text, before));
    text += "check ";
    text += check;
    text += '\n';
}

std::variant<std::vector<std::string_view>, FileFault> sealedLines(std::string_view text) {
    // The check first: a file cut short or changed by accident goes no further.
    const std::string_view checkWord = "\ncheck ";
    const auto checkAt = text.rfind(checkWord);
    if (checkAt == std::string_view::npos) return FileFault{0, "файл неполон"};
    // The body keeps the newline before "check", so it is hashed as a text whose lines all end in
    // '\n'.
    const std::string_view body = text.substr(0, checkAt + 1);
    // Only the digits and a single newline may follow "check ": trailing bytes or uppercase digits
    // fail the check.
    if (text.substr(checkAt + checkWord.size()) != hex(fnv1a(body)) + "\n")
        return FileFault{0, "файл повреждён: контрольная сумма не сходится"};
    std::vector<std::string_view> lines;
    // The body always ends in '\n', so `find` always finds one, and an empty line gives an empty
    // view.
    for (std::string_view rest = body; !rest.empty();) {
        const auto end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    return lines;
}

std::optional<std::string_view> Words::word() {
    if (rest_.empty()) return std::nullopt;
    // Words are split on single blanks. Two blanks in a row give an empty word, which is consumed
    // but reported as nullopt.
    const auto end = rest_.find(' ');
    const std::string_view w = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (w.empty()) return std::nullopt;
    return w;
}

std::optional<bool> Words::boolean() {
    const auto w = word();
    if (w == "True") return true;
    if (w == "False") return false;
    return std::nullopt;
}

std::optional<std::string> Words::quoted() {
    std::string_view rest = rest_;
    auto text = takeQuotedText(rest);
    // Unlike `word`, this moves past the text only on success, so a failed quoted text leaves the
    // line as it was.
    if (!text || (!rest.empty() && rest.front() != ' ')) return std::nullopt;
    rest_ = rest.empty() ? rest : rest.substr(1);
    return text;
}

std::optional<std::string> Words::quotedToEnd() {
    auto text = quoted();
    if (!text || !done()) return std::nullopt;
    return text;
}

}  // namespace delovar
