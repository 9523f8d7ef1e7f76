#pragma once
// The list of saved games used lately, as a storage keeps it: their names,
// one a line, the most recent first, at most kRecentSaves of them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace delovar {

inline constexpr std::size_t kRecentSaves = 10;

// The names of a kept list; lines that name no saved game are passed over.
std::vector<std::string> recentSaves(std::string_view text);

// The list's text with `name` put first, and taken out of where it was.
std::string recentSavesWith(const std::string& name, std::string_view text);

}  // namespace delovar
