#pragma once
// The saved game is written in the Windows-1251 code page. The game keeps
// its texts in UTF-8; these convert between the two with iconv, which is
// loaded only for a text beyond ASCII.

#include <optional>
#include <string>
#include <string_view>

namespace delovar {

// nullopt when the text holds a character that Windows-1251 has no byte for.
std::optional<std::string> toCp1251(std::string_view utf8);
// nullopt when the bytes are not valid Windows-1251 (0x98 is unassigned).
std::optional<std::string> fromCp1251(std::string_view cp1251);

inline bool fitsCp1251(std::string_view utf8) { return toCp1251(utf8).has_value(); }

}  // namespace delovar
