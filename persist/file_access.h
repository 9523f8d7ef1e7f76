#pragma once
// Files as a saved game needs them: written whole or not at all, and read
// whole when they are small enough to be a saved game.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "persist/storage.h"

namespace delovar {

// The system's reason for a failure in the player's words; `missing` says
// what ENOENT means.
std::string reason(int error, const char* missing);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path`, so an existing file is either replaced whole or left as it was.
// The temporary file is named ".delovar-KIND-" and six letters or digits,
// whatever the length of `path`'s name, so a name the file system takes is
// always saved, and no name a player would choose looks like one.
// Returns why it failed, for the player, or nullopt on success.
std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes,
                                       std::string_view kind = "save");
// The same with the file's bytes in parts, written one after the other.
std::optional<std::string> replaceFile(const std::string& path, std::initializer_list<std::string_view> parts,
                                       std::string_view kind);
// Whether `fileName` is that of a temporary file replaceFile makes for `kind`.
bool isTemporaryFile(std::string_view fileName, std::string_view kind);

// Opens (making it when missing) a lock file, never through a symbolic
// link, so that a link planted there cannot make the game create or lock a
// file elsewhere. The descriptor, or -1 and why in `why`, for the player.
int openLockFile(const std::string& path, std::string& why);

// The whole content of a regular file of at most `limit` bytes, or why it
// cannot be had, for the player.
using ReadFailure = StorageFailure;
std::variant<std::string, ReadFailure> readSmallFile(const std::string& path, std::size_t limit);

}  // namespace delovar
