#include "persist/saved_game_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "persist/file_access.h"
#include "persist/recent_saves.h"
#include "persist/saved_game_text.h"

namespace delovar {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargestList = 64 * 1024;

std::string home() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::vector<std::string> recentFiles(const DataFolder& folder) {
    const auto bytes = readSmallFile(folder.recentFiles(), kLargestList);
    if (!std::holds_alternative<std::string>(bytes)) return {};  // none yet, or unreadable: nothing to offer
    return recentSaves(std::get<std::string>(bytes));
}

// The answer that leads to `path`, a file ending in ".kpx".
std::string answerFor(const fs::path& path, const DataFolder& folder) {
    const std::string withoutExtension = path.string().substr(0, path.string().size() - kSavedGameExtension.size());
    std::error_code error;
    const auto normal = [&](const fs::path& p) { return fs::absolute(p, error).lexically_normal(); };
    if (normal(path.parent_path()) == normal(folder.saves())) return path.stem().string();
    const std::string home = delovar::home();
    if (!home.empty() && withoutExtension.starts_with(home + "/"))
        return std::string("~").append(withoutExtension, home.size());
    return withoutExtension;
}

}  // namespace

std::variant<std::string, NoFileNamed> savedGamePath(std::string_view answer, const DataFolder* folder) {
    std::string path(answer);
    if (folder) {
        if (answer == "~")
            return NoFileNamed{"«~» — это домашняя папка, а не файл. Напишите имя после «~/», например ~/игра"};
        if (answer.starts_with("~/")) {
            const std::string home = delovar::home();
            if (home.empty())
                return NoFileNamed{"домашняя папка неизвестна (не задана переменная HOME). Напишите имя без «~»"};
            path = home + std::string(answer.substr(1));
        } else if (!answer.starts_with('/')) {
            path = folder->saves() + "/" + path;
        }
    }
    return path + std::string(kSavedGameExtension);
}

std::vector<std::string> offeredSavedGames(const DataFolder& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const std::string& recent : recentFiles(folder))
        if (fs::is_regular_file(recent, error)) files.emplace_back(recent);

    // Only the newest are offered, so a folder of many thousands opens the box
    // as fast as a few: the name is looked at before the file's time, and
    // only the newest are put in order and made answers.
    std::vector<std::pair<fs::file_time_type, fs::path>> saves;
    for (const auto& entry : fs::directory_iterator(folder.saves(), error))
        if (entry.path().extension() == kSavedGameExtension && entry.is_regular_file(error))
            saves.emplace_back(entry.last_write_time(error), entry.path());
    const auto newest = saves.begin() + static_cast<std::ptrdiff_t>(std::min(saves.size(), kOfferedSaves));
    std::partial_sort(saves.begin(), newest, saves.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto save = saves.begin(); save != newest; ++save) files.push_back(save->second);

    std::vector<std::string> answers;
    for (const fs::path& file : files) {
        std::string answer = answerFor(file, folder);
        // A game saved under an empty answer is ".kpx": the empty answer already leads there.
        if (!answer.empty() && std::find(answers.begin(), answers.end(), answer) == answers.end())
            answers.push_back(std::move(answer));
    }
    return answers;
}

void rememberSavedGame(const DataFolder& folder, const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const std::string file = error ? path : absolute.lexically_normal().string();
    const auto bytes = readSmallFile(folder.recentFiles(), kLargestList);
    const auto* list = std::get_if<std::string>(&bytes);
    const std::string text = recentSavesWith(file, list ? *list : std::string());
    replaceFile(folder.recentFiles(), text,
                DataFolder::kRecentFiles);  // the list only helps: a failure costs the player nothing
}

}  // namespace delovar
