#pragma once
// The scripted player's side of the game: queued answers and draws in,
// transcript lines out.

#include <deque>
#include <functional>
#include <string>

#include "play/play.h"

namespace delovar::replay {

// Queued draws first, then a seeded generator; the clock is never asked.
class ScriptedRandom : public Random {
public:
    double uniform() override;
    void reseedFromClock() override {}
    void queue(double u) { queued_.push_back(u); }
    void seed(std::uint32_t n) { generator_.seed(n); }

private:
    std::deque<double> queued_;
    SeededRandom generator_{1};
};

class ScriptedFrontEnd : public FrontEnd {
public:
    using Sink = std::function<void(std::string line)>;
    explicit ScriptedFrontEnd(Sink sink) : sink_(std::move(sink)) {}

    // nullopt: Cancel.
    void queueAnswer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

    void message(std::string_view title, std::string_view text) override;
    std::optional<std::string> input(std::string_view title, std::string_view prompt,
                                     std::string_view defaultAnswer) override;
    bool question(std::string_view title, std::string_view text) override;
    void windowOpened(const WindowModel& window) override;
    void windowClosed(const WindowModel& window) override;
    void programEnded() override;

private:
    Sink sink_;
    std::optional<std::string> nextAnswer(std::string_view box, std::string_view title);

    std::deque<std::optional<std::string>> answers_;
};

}  // namespace delovar::replay
