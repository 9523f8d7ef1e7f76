#pragma once
// Files as a saved game needs them: written whole or not at all, and read
// whole when they are small enough to be a saved game.

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace delovar {

// The system's reason for a failure in the player's words; `missing` says
// what ENOENT means.
std::string reason(int error, const char* missing);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so an existing file is either replaced whole or left as it was.
// Returns why it failed, for the player, or nullopt on success.
std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes);

// The whole content of a regular file of at most `limit` bytes, or why it
// cannot be had, for the player.
struct ReadFailure {
    std::string why;
};
std::variant<std::string, ReadFailure> readSmallFile(const std::string& path, std::size_t limit);

}  // namespace delovar
