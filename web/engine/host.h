#pragma once
// The page's functions (the `host` it gives createDelovar), as the engine
// calls them. The boxes, the motion of a draw and the store's operations
// wait for the page: the engine's call stack is put aside meanwhile and
// taken up again when the page answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delovar::web::host {

void message(std::string_view title, std::string_view text);
// nullopt: Cancel.
std::optional<std::string> input(std::string_view title, std::string_view prompt, std::string_view defaultAnswer);
std::optional<std::string> inputFileName(std::string_view title, std::string_view prompt,
                                         std::string_view defaultAnswer, bool saving,
                                         const std::vector<std::string>& offered);
bool question(std::string_view title, std::string_view text);
void notice(std::string_view text);
void drawn(std::string_view window, std::string_view control);
void windowOpened(std::string_view window);
void windowClosed(std::string_view window);
void programEnded();

std::optional<std::string> storageGet(std::string_view key);
// Why the put failed, or nullopt.
std::optional<std::string> storagePut(std::string_view key, std::string_view bytes);
void storageRemove(std::string_view key);
// The latest put first.
std::vector<std::string> storageKeys(std::string_view prefix);
bool lockRecords();
void unlockRecords();
void download(std::string_view fileName, std::string_view bytes);

}  // namespace delovar::web::host
