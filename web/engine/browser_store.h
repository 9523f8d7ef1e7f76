#pragma once
// The page's key-value store (IndexedDB, or a Map for a fresh start) as the
// player's storage sees it.

#include "play/play.h"

namespace delovar::web {

class BrowserStore : public KeyValueStore {
public:
    std::variant<std::optional<std::string>, StorageFailure> read(const std::string& key) const override;
    std::optional<std::string> put(const std::string& key, const std::string& bytes) const override;
    void putLater(const std::string& key, const std::string& bytes) const override;
    std::optional<std::string> laterPutsFailure() const override;
    void finishLaterPuts() const override;
    void remove(const std::string& key) const override;
    std::vector<std::string> keys(const std::string& prefix) const override;
    std::optional<std::string> lockRecords() const override;
    void unlockRecords() const override;
    // The page offers the saved game as a file to download.
    void offerSavedGame(const std::string& fileName, const std::string& bytes) const override;
};

}  // namespace delovar::web
