/*
 * Records the wheel number and reel faces that the rules write into the casino window's model. It
 * then plays them once on that window's CasinoStage and blocks in a local event loop until the
 * stage stops. drawn() only records; play() takes the records whether or not it shows anything.
 */
#include "qt/casino_motion.h"

#include <QEventLoop>
#include <algorithm>
#include <utility>

#include "play/play.h"

namespace delovar::qt {

void CasinoMotion::drawn(const WindowModel& window, std::string_view control) {
    if (window.name() != kCasinoWindow) return;
    if (control == kWheelPicture) wheel_ = window[control].value;
    // The reels roll together: each reel's notice takes all three as they stand.
    if (std::find(kReelControls.begin(), kReelControls.end(), control) != kReelControls.end()) {
        CasinoStage::Faces faces{};
        for (std::size_t reel = 0; reel < faces.size(); ++reel) faces[reel] = window[kReelControls[reel]].value;
        reels_ = faces;
    }
}

void CasinoMotion::play(FormWindow* casino) {
    // The values are taken before the checks, so ones drawn while motion is off or with no window
    // open are dropped, not played later.
    const auto wheel = std::exchange(wheel_, std::nullopt);
    const auto reels = std::exchange(reels_, std::nullopt);
    if ((!wheel && !reels) || !enabled_ || !casino) return;

    CasinoStage& stage = CasinoStage::of(*casino);
    if (wheel) stage.spinWheel(*wheel);
    if (reels) stage.rollReels(*reels);
    QEventLoop waiting;
    QObject::connect(&stage, &CasinoStage::stopped, &waiting, &QEventLoop::quit);
    QObject::connect(&stage, &QObject::destroyed, &waiting, &QEventLoop::quit);
    if (stage.moving()) waiting.exec();
}

}  // namespace delovar::qt
