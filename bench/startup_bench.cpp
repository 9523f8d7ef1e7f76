// How long the game takes from the start of its process to its main window
// painted, and how much memory it has taken by then, against bare Qt
// programs that show a window of the same size: an empty one, and one with a
// line of text.
//
//   delovar-startup-bench GAME EMPTY TEXT [RUNS]
//
// The three programs are built with the start-up probe; each is started RUNS
// times (21 by default), in turns, with this environment (set
// QT_QPA_PLATFORM to offscreen, or run under xvfb-run), but each with an
// empty data folder of its own, so that every game starts afresh and none
// touches the player's. Prints the medians, with the quartiles for their
// spread, and the game's ratios to each yardstick.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds;  // from spawning the process to its main window painted
    long peakKilobytes;   // VmHWM at that moment
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A fresh XDG_DATA_HOME below `base` for every start.
void freshDataHome(const std::filesystem::path& base) {
    static int starts = 0;
    const std::filesystem::path home = base / std::to_string(++starts);
    std::filesystem::create_directories(home);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
}

Start startOnce(const std::string& program, const std::filesystem::path& dataHomes) {
    freshDataHome(dataHomes);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const long long spawned = monotonicNanoseconds();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program);

    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long shown = 0;
    long peak = 0;
    if (std::sscanf(output.c_str(), "shown %lld %ld", &shown, &peak) != 2 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not show its window: " + output);
    return {static_cast<double>(shown - spawned) / 1e6, peak};
}

// The value a fraction `at` of the way through the sorted values: 0.5 is the median.
template <typename T>
T quantile(std::vector<T> values, double at) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(at * static_cast<double>(values.size() - 1) + 0.5)];
}

template <typename T>
T median(const std::vector<T>& values) {
    return quantile(values, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: delovar-startup-bench GAME EMPTY TEXT [RUNS]\n";
        return 2;
    }
    constexpr int kPrograms = 3;
    const std::string programs[kPrograms] = {argv[1], argv[2], argv[3]};
    const char* names[kPrograms] = {"game", "empty window", "window with text"};
    const int runs = argc > 4 ? std::max(1, std::stoi(argv[4])) : 21;
    std::string pattern = (std::filesystem::temp_directory_path() / "delovar-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a folder for the data folders\n";
        return 1;
    }
    const std::filesystem::path dataHomes = pattern;
    struct Remove {
        const std::filesystem::path& path;
        ~Remove() { std::filesystem::remove_all(path); }
    } remove{dataHomes};
    try {
        for (const std::string& program : programs) startOnce(program, dataHomes);  // warm the file cache
        std::vector<double> times[kPrograms];
        std::vector<long> peaks[kPrograms];
        for (int run = 0; run < runs; ++run)
            for (int i = 0; i < kPrograms; ++i) {
                const Start s = startOnce(programs[i], dataHomes);
                times[i].push_back(s.milliseconds);
                peaks[i].push_back(s.peakKilobytes);
            }
        // The spread is the middle half of the starts: the shared machine makes a few slow.
        std::printf("median [quartiles] of %d starts, process start to main window painted:\n", runs);
        for (int i = 0; i < kPrograms; ++i)
            std::printf("  %-24s %8.1f ms [%.1f-%.1f]  peak %7ld kB [%ld-%ld]\n", names[i], median(times[i]),
                        quantile(times[i], 0.25), quantile(times[i], 0.75), median(peaks[i]), quantile(peaks[i], 0.25),
                        quantile(peaks[i], 0.75));
        for (int i = 1; i < kPrograms; ++i)
            std::printf("  game / %-17s %8.2f     peak %7.2f\n", names[i], median(times[0]) / median(times[i]),
                        static_cast<double>(median(peaks[0])) / static_cast<double>(median(peaks[i])));
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << "\n";
        return 1;
    }
    return 0;
}
