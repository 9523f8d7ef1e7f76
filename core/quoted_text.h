#pragma once
// A text in double quotes, with \" \\ \r \n as its only escapes: how the
// replay's transcript and the kept game write texts on one line.

#include <optional>
#include <string>
#include <string_view>

namespace delovar {

std::string quotedText(std::string_view text);

// Reads the quoted text at the start of `rest` and takes it off `rest`.
// nullopt, with the reason in `why`, when `rest` starts with no whole quoted
// text or the text has an escape other than those four.
std::optional<std::string> takeQuotedText(std::string_view& rest, std::string* why = nullptr);

}  // namespace delovar
