#pragma once
// The casino moves before it tells: when a click on the spin button or the
// handle has drawn, the wheel turns or the reels roll to what was drawn
// before the result's message box shows (or after the click, when no box
// follows). What was drawn comes from the game's own random source, read
// through the casino's own rules, so the motion shows exactly the rules'
// result and changes nothing.

#include <string_view>
#include <vector>

#include "core/random.h"

namespace delovar {
class Game;
}

namespace delovar::qt {

class FormWindow;

// The game's random source, watched: it keeps what was drawn since it was last told to forget.
class WatchedRandom : public Random {
public:
    explicit WatchedRandom(Random& source) : source_(source) {}
    double uniform() override;
    void reseedFromClock() override { source_.reseedFromClock(); }
    void forget() { drawn_.clear(); }
    const std::vector<double>& drawn() const { return drawn_; }

private:
    Random& source_;
    std::vector<double> drawn_;
};

class CasinoMotion {
public:
    // Without a watched source nothing moves.
    void watch(WatchedRandom& draws) { draws_ = &draws; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // A click is about to reach the game.
    void clicking(std::string_view window, std::string_view control);
    // Plays what the click has drawn, once, in the open casino window, and
    // returns when the motion has ended or been skipped.
    void play(FormWindow* casino);

private:
    enum class Motion { None, Wheel, Reels };
    WatchedRandom* draws_ = nullptr;
    bool enabled_ = true;
    Motion due_ = Motion::None;
};

}  // namespace delovar::qt
