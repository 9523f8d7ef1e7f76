#pragma once
// The page's functions (the `host` it gives createDelovar), as the engine
// calls them. The boxes, the motion of a draw and the store's operations
// wait for the page: the engine's call stack is put aside meanwhile and
// taken up again when the page answers. A call of the page that fails
// (a box torn down, the browser's store gone) is answered all the same:
// a box as Cancel or Нет, a store's operation with the browser's error.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// The name of the error the browser raised in a store's operation.
struct StoreError {
    std::string name;
};

std::variant<std::optional<std::string>, StoreError> storageGet(std::string_view key);
// Why the put failed, in the page's words, or nullopt.
std::variant<std::optional<std::string>, StoreError> storagePut(std::string_view key, std::string_view bytes);
// Starts a put and does not wait for it; the page starts the write before
// it returns, so writes are done in the order asked.
void storagePutLater(std::string_view key, std::string_view bytes);
// What the last of those done gave, as storagePut.
std::variant<std::optional<std::string>, StoreError> laterPutsFailure();
// Waits until every put started is done.
void finishLaterPuts();
// A failure is taken as nothing removed.
void storageRemove(std::string_view key);
// The latest put first; none when they cannot be read.
std::vector<std::string> storageKeys(std::string_view prefix);
enum class Lock { Held, Busy, Failed };
Lock lockRecords();
void unlockRecords();
void download(std::string_view fileName, std::string_view bytes);

}  // namespace delovar::web::host
