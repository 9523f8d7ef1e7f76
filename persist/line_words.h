#pragma once
// The line-by-line text files of the data folder: a line's words read from
// the front (names, numbers, quoted texts), and the check that seals a file.

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persist/saved_game_text.h"

namespace delovar {

// FNV-1a, 64 bits: a file cut short or changed by accident fails it. The
// hash of bytes that follow others goes on from the hash of those.
inline constexpr std::uint64_t kFnv1aStart = 14695981039346656037ull;
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = kFnv1aStart);
std::string hex(std::uint64_t n);

// Ends a text with the line "check <fnv1a of all before it>"; `before` is
// the hash of what comes before the text in the file, when it is not all.
void seal(std::string& text, std::uint64_t before = kFnv1aStart);
// The lines of a sealed text, without its check line; the fault, on line 0,
// when the check is missing or does not match.
std::variant<std::vector<std::string_view>, FileFault> sealedLines(std::string_view text);

class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    std::optional<std::string_view> word();

    template <typename T>
    std::optional<T> number() {
        const auto w = word();
        if (!w) return std::nullopt;
        std::int64_t n = 0;
        const auto [end, error] = std::from_chars(w->data(), w->data() + w->size(), n);
        if (error != std::errc() || end != w->data() + w->size() || n < std::numeric_limits<T>::min() ||
            n > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(n);
    }

    std::optional<bool> boolean();
    // A quoted text (see quotedText), followed by a blank or the line's end.
    std::optional<std::string> quoted();
    // A quoted text that ends the line.
    std::optional<std::string> quotedToEnd();

    bool done() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace delovar
