#pragma once
#include <string_view>

namespace delovar {

// Where players send their wishes: the winning message, the about window
// and the rules text all name this one address.
inline constexpr std::string_view kContactEmail = "delovar@example.org";

}  // namespace delovar
