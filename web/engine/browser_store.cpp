/*
 * Builds the player's storage on the page's host storage calls. A browser StoreError becomes a
 * Russian message for the player that names the browser's error, and a failure to take the records
 * lock becomes a message as well.
 */
#include "web/engine/browser_store.h"

#include "web/engine/host.h"

namespace delovar::web {
namespace {

// A put's failure in the player's words: the page's, or the browser's error named.
std::optional<std::string> putFailure(const std::variant<std::optional<std::string>, host::StoreError>& put) {
    // A put result holds either the page's own optional message, where nullopt means success, or a
    // browser error.
    if (const auto* error = std::get_if<host::StoreError>(&put))
        return "браузер не смог записать данные игры (" + error->name + ")";
    return std::get<std::optional<std::string>>(put);
}

}  // namespace

std::variant<std::optional<std::string>, StorageFailure> BrowserStore::read(const std::string& key) const {
    auto got = host::storageGet(key);
    if (const auto* error = std::get_if<host::StoreError>(&got))
        return StorageFailure{"браузер не смог прочитать данные игры (" + error->name + ")"};
    // A missing key comes through as nullopt, which is distinct from a StorageFailure.
    return std::get<std::optional<std::string>>(std::move(got));
}

std::optional<std::string> BrowserStore::put(const std::string& key, const std::string& bytes) const {
    return putFailure(host::storagePut(key, bytes));
}

// Delayed puts report nothing here; their failure is read later through laterPutsFailure.
void BrowserStore::putLater(const std::string& key, const std::string& bytes) const {
    host::storagePutLater(key, bytes);
}

std::optional<std::string> BrowserStore::laterPutsFailure() const { return putFailure(host::laterPutsFailure()); }

void BrowserStore::finishLaterPuts() const { host::finishLaterPuts(); }

void BrowserStore::remove(const std::string& key) const { host::storageRemove(key); }

std::vector<std::string> BrowserStore::keys(const std::string& prefix) const { return host::storageKeys(prefix); }

// The page waits for the lock a bounded time, as the desktop does for its file.
std::optional<std::string> BrowserStore::lockRecords() const {
    switch (host::lockRecords()) {
        case host::Lock::Held:
            // Held means the lock is taken and no message is returned; the caller must release it
            // with unlockRecords.
            return std::nullopt;
        case host::Lock::Busy:
            return "другая вкладка с игрой держит таблицу рекордов занятой дольше 3 секунд";
        case host::Lock::Failed:
            // Failed, and any value not listed above, falls through to the general message after
            // the switch.
            break;
    }
    return "браузер не дал взять таблицу рекордов";
}

void BrowserStore::unlockRecords() const { host::unlockRecords(); }

void BrowserStore::offerSavedGame(const std::string& fileName, const std::string& bytes) const {
    // The saved game goes to the player as a file to download, under the given file name.
    host::download(fileName, bytes);
}

}  // namespace delovar::web
