#pragma once
// The casino moves before it tells: when the rules have drawn the wheel's
// number or the reels' faces into the casino window's model, the wheel turns
// or the reels roll to them before the next message box shows (or after the
// click, when no box follows). The motion only shows the values the rules
// wrote, and changes nothing.

#include <optional>
#include <string_view>

#include "qt/casino_stage.h"

namespace delovar {
class WindowModel;
}

namespace delovar::qt {

class FormWindow;

class CasinoMotion {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    // A control's value has been drawn: a wheel's or a reel's is kept to be
    // shown, as the model holds it now.
    void drawn(const WindowModel& window, std::string_view control);
    // Plays what has been drawn since it last played, once, in the open
    // casino window, and returns when the motion has ended or been skipped.
    void play(FormWindow* casino);

private:
    bool enabled_ = true;
    std::optional<int> wheel_;
    std::optional<CasinoStage::Faces> reels_;
};

}  // namespace delovar::qt
