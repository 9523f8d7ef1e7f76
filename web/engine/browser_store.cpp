#include "web/engine/browser_store.h"

#include "web/engine/host.h"

namespace delovar::web {

std::optional<std::string> BrowserStore::get(const std::string& key) const { return host::storageGet(key); }

std::optional<std::string> BrowserStore::put(const std::string& key, const std::string& bytes) const {
    return host::storagePut(key, bytes);
}

void BrowserStore::remove(const std::string& key) const { host::storageRemove(key); }

std::vector<std::string> BrowserStore::keys(const std::string& prefix) const { return host::storageKeys(prefix); }

// The page waits for the lock a bounded time, as the desktop does for its file.
std::optional<std::string> BrowserStore::lockRecords() const {
    if (host::lockRecords()) return std::nullopt;
    return "другая вкладка с игрой держит таблицу рекордов занятой дольше 3 секунд";
}

void BrowserStore::unlockRecords() const { host::unlockRecords(); }

void BrowserStore::offerSavedGame(const std::string& fileName, const std::string& bytes) const {
    host::download(fileName, bytes);
}

}  // namespace delovar::web
