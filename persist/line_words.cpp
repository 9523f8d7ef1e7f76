#include "persist/line_words.h"

#include <cstdio>

namespace delovar {

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(std::uint64_t n) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(n));
    return text;
}

std::optional<std::string_view> Words::word() {
    if (rest_.empty()) return std::nullopt;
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
    if (rest_.empty() || rest_.front() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < rest_.size(); ++i) {
        const char c = rest_[i];
        if (c == '"') {
            if (i + 1 < rest_.size() && rest_[i + 1] != ' ') return std::nullopt;
            rest_ = i + 2 <= rest_.size() ? rest_.substr(i + 2) : std::string_view{};
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == rest_.size()) return std::nullopt;
        switch (rest_[i]) {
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
                return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Words::quotedToEnd() {
    auto text = quoted();
    if (!text || !done()) return std::nullopt;
    return text;
}

}  // namespace delovar
