/*
 * Turns a GameState into the text of a saved game and back, one line for each entry of
 * savedFields, in that order. Writing visits each field with LineWriter and ends every line with
 * CR LF in Windows-1251. Reading splits the bytes into lines, checks their count, and visits each
 * field with a LineReader for its line, stopping at the first fault. Numbers must lie within their
 * type's width or a narrower range from narrowerRanges, both when read and, through
 * valueOutOfRange, in a state in memory.
 */
#include "persist/saved_game_text.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/state_fields.h"
#include "game/code_page.h"

namespace delovar {
namespace {

// Written after every line, the last one included; reading accepts CR LF or a bare LF.
constexpr std::string_view kLineEnd = "\r\n";

struct Limits {
    std::int64_t min;
    std::int64_t max;
};

// The range of an integer type, widened to int64 so that int16 and int32 fields are compared
// alike.
template <typename T>
constexpr Limits widthOf() {
    return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

// Values the game keeps inside a narrower range than their width. Anything
// the game itself can reach stays inside: cash, deposits, loans and company
// values may be negative, health falls below -5 after beatings.
const std::unordered_map<std::string, Limits>& narrowerRanges() {
    // Built once, on first use. The keys are savedFields names, and a field without an entry gets
    // its type's full width.
    static const auto ranges = [] {
        constexpr std::int64_t max16 = std::numeric_limits<std::int16_t>::max();
        constexpr std::int64_t max32 = std::numeric_limits<std::int32_t>::max();
        std::unordered_map<std::string, Limits> r = {
            {"vozrast", {14, max16}},  // nobody starts younger
            {"srokkredita", {0, 9}},   // the tenth year end with a loan ends the game
            {"rabocii", {0, kMaxWorkers}},
            {"kolzarplat", {0, kMaxWorkers}},
            {"god", {1999, max16}},
            {"nomersezona", {1, 4}},
            {"pogoda", {0, 150}},
            {"zdorovie", {std::numeric_limits<std::int16_t>::min(), 5}},
            {"brosok", {0, 20}},
            {"polojenie", {0, 5}},
            {"pereriv", {0, 4}},
            {"sluchai", {0, 30}},
            {"zarplatarabochego(51)", {0, max16}},
        };
        // Prices, wages, upkeep and business income all come from the price list.
        const Limits money{0, max32};
        const Limits mark{0, 1};
        for (const char* name : {"cenarabochego", "cenavrach", "cenaadvokat", "cenaohrana", "zarplatavrach",
                                 "zarplataadvokat", "zarplataohrana"})
            r[name] = money;
        for (std::string_view key : kStaffKeys) r[std::string(key) + ".mark"] = mark;
        // For each business key K this adds K.mark (0 or 1) and K.price, K.paid, K.upkeep and
        // K.income as money; properties get the same without income.
        for (std::string_view key : kBusinessKeys) {
            r[std::string(key) + ".mark"] = mark;
            for (const char* field : {".price", ".paid", ".upkeep", ".income"}) r[std::string(key) + field] = money;
        }
        for (std::string_view key : kPropertyKeys) {
            r[std::string(key) + ".mark"] = mark;
            for (const char* field : {".price", ".paid", ".upkeep"}) r[std::string(key) + field] = money;
        }
        for (std::string_view key : kCompanyKeys) {
            r[std::string(key) + ".trouble"] = {0, 5};
            r[std::string(key) + ".percent"] = {0, 100};
        }
        return r;
    }();
    return ranges;
}

// The width is the fallback: nomersezona gets 1..4, while an int16 field that is not listed gets
// -32768..32767.
Limits limitsOf(const StateField& field, Limits width) {
    const auto& ranges = narrowerRanges();
    const auto it = ranges.find(field.name);
    return it == ranges.end() ? width : it->second;
}

// Only spaces are trimmed, not tabs; a line of nothing but spaces becomes empty.
std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Lines end with LF, with or without CR before it; the last line end may be
// missing. Stops counting once there are more lines than a saved game has.
std::vector<std::string_view> splitLines(std::string_view bytes, std::size_t enough) {
    std::vector<std::string_view> lines;
    // The loop stops after enough + 1 lines, so an oversized file costs little and still shows
    // that it has too many lines: with 165 fields, at most 166 lines are split.
    while (!bytes.empty() && lines.size() <= enough) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Only one CR before the LF is dropped; any other CR stays in the line for the reader to
        // refuse.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

// Reads one line into the value it belongs to.
struct LineReader {
    std::string_view line;

    template <typename T>
    std::optional<std::string> readNumber(T* value, const StateField& field) const {
        // The writer pads numbers with blanks, so they are trimmed first; a '+' sign or a blank
        // between the digits makes the text no number.
        const std::string_view text = trimBlanks(line);
        std::int64_t n = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // Digits past 64 bits still make a number, one too wide for its line.
        if (text.empty() || end != text.data() + text.size()) return "здесь должно быть целое число";
        // On overflow from_chars still consumes all the digits, so the text passed the check
        // above. n is then set to the int64 maximum, which lies outside every int16 and int32
        // range, so 99999999999999999999 is reported against its field's limits.
        if (error == std::errc::result_out_of_range) n = std::numeric_limits<std::int64_t>::max();
        if (auto why = outOfRange(n, field, widthOf<T>())) return why;
        *value = static_cast<T>(n);
        return std::nullopt;
    }

    std::optional<std::string> operator()(std::string* value, const StateField&) const {
        // The CR of a CR LF ending is already gone, so a CR found here is inside the text.
        if (line.find('\r') != std::string_view::npos) return "знак возврата каретки внутри строки";
        auto text = fromCp1251(line);
        if (!text) return "знаки, которых нет в кодировке Windows-1251";
        *value = std::move(*text);
        return std::nullopt;
    }
    std::optional<std::string> operator()(bool* value, const StateField&) const {
        const std::string_view text = trimBlanks(line);
        // The text must be exactly True or False after trimming; case matters.
        if (text != "True" && text != "False") return "здесь должно быть True или False";
        *value = text == "True";
        return std::nullopt;
    }
    std::optional<std::string> operator()(std::int16_t* value, const StateField& field) const {
        return readNumber(value, field);
    }
    std::optional<std::string> operator()(std::int32_t* value, const StateField& field) const {
        return readNumber(value, field);
    }
};

// Writes one value as its line, without the line end.
struct LineWriter {
    std::optional<std::string> operator()(const std::string* value) const {
        // A line break inside a text would shift every later line, so such a value cannot be
        // written; toCp1251 also yields nothing for signs outside Windows-1251.
        if (value->find_first_of("\r\n") != std::string::npos) return std::nullopt;
        return toCp1251(*value);
    }
    std::optional<std::string> operator()(const bool* value) const { return *value ? "True" : "False"; }
    std::optional<std::string> operator()(const std::int16_t* value) const { return number(*value); }
    std::optional<std::string> operator()(const std::int32_t* value) const { return number(*value); }

    static std::string number(std::int64_t n) {
        // The line is the sign or a blank, then the magnitude, then a trailing blank: -5 becomes
        // "-5 " and 7 becomes " 7 ". n is int64, so negating an int16 or int32 minimum cannot
        // overflow.
        std::string text(1, n < 0 ? '-' : ' ');
        text += std::to_string(n < 0 ? -n : n);
        text += ' ';
        return text;
    }
};

// "1 строка", "3 строки", "165 строк".
std::string linesText(std::size_t n) {
    // The Russian plural of строка: 1, 21 and 101 take строка; 2..4 and 22..24 take строки; 11..14
    // and the rest take строк, so 165 gives строк and 12 gives строк.
    const std::size_t last = n % 10, lastTwo = n % 100;
    const char* word = last == 1 && lastTwo != 11                                 ? "строка"
                       : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "строки"
                                                                                  : "строк";
    return std::to_string(n) + " " + word;
}

// "число вне пределов от 0 до 50" when `n` lies outside the field's range.
std::optional<std::string> outOfRange(std::int64_t n, const StateField& field, Limits width) {
    const Limits limits = limitsOf(field, width);
    if (n >= limits.min && n <= limits.max) return std::nullopt;
    return "число вне пределов от " + std::to_string(limits.min) + " до " + std::to_string(limits.max);
}

}  // namespace

std::string describe(const FileFault& fault) {
    if (fault.line == 0) return fault.what;
    return "строка " + std::to_string(fault.line) + " — " + fault.what;
}

std::variant<std::string, FileFault> savedGameText(const GameState& state) {
    // The accessors only hand out pointers; writing reads through them.
    GameState& readable = const_cast<GameState&>(state);
    std::string text;
    int lineNumber = 0;
    for (const StateField& field : savedFields()) {
        // Line numbers count from 1 in the order of savedFields, which is the order reading
        // expects.
        ++lineNumber;
        const auto line = std::visit(LineWriter{}, field.at(readable));
        if (!line)
            return FileFault{lineNumber,
                             "в тексте есть перевод строки или знаки, которых нет в кодировке Windows-1251"};
        text += *line;
        text += kLineEnd;
    }
    return text;
}

std::optional<FileFault> readSavedValues(std::string_view bytes, GameState& into) {
    // An editor's mark would otherwise become the name's first letters, "п»ї".
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return FileFault{0,
                         "файл начинается с метки порядка байтов UTF-8, а сохранённая игра пишется в кодировке "
                         "Windows-1251"};
    const auto& fields = savedFields();
    const std::vector<std::string_view> lines = splitLines(bytes, fields.size());
    if (lines.empty()) return FileFault{0, "файл пуст"};
    if (lines.size() > fields.size()) return FileFault{0, "в файле больше " + linesText(fields.size())};
    if (lines.size() < fields.size())
        return FileFault{0, "в файле " + linesText(lines.size()) + " вместо " + std::to_string(fields.size())};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const LineReader reader{lines[i]};
        // Values from lines before a faulty one are already stored in into, so a fault leaves it
        // partly overwritten.
        const auto fault = std::visit([&](auto* value) { return reader(value, fields[i]); }, fields[i].at(into));
        if (fault) return FileFault{static_cast<int>(i + 1), *fault};
    }
    return std::nullopt;
}

std::optional<FileFault> valueOutOfRange(const GameState& state) {
    // The accessors only hand out pointers; checking reads through them.
    GameState& readable = const_cast<GameState&>(state);
    const auto& fields = savedFields();
    // Only integer fields have limits; texts and flags always pass. The fault carries the line
    // number of the first value out of range, as if that value had been read from a file.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto why = std::visit(
            [&](auto* value) -> std::optional<std::string> {
                using T = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>)
                    return outOfRange(*value, fields[i], widthOf<T>());
                return std::nullopt;
            },
            fields[i].at(readable));
        if (why) return FileFault{static_cast<int>(i + 1), *why};
    }
    return std::nullopt;
}

}  // namespace delovar
