#pragma once
// A text in double quotes, with \" \\ \r \n as its only escapes: how the
// replay's transcript and the kept game write texts on one line.

#include <string>
#include <string_view>

namespace delovar {

std::string quotedText(std::string_view text);

}  // namespace delovar
