#pragma once
#include <array>
#include <string_view>

namespace delovar {

// The season's name by its number 1..4.
inline constexpr std::array<std::string_view, 4> kSeasonNames = {"Весна", "Лето", "Осень", "Зима"};

inline std::string_view seasonName(int number) { return kSeasonNames.at(static_cast<std::size_t>(number - 1)); }

}  // namespace delovar
