#include "qt/casino_motion.h"

#include <QEventLoop>
#include <utility>

#include "casino/casino_window.h"
#include "casino/roulette.h"
#include "casino/slot_machine.h"
#include "qt/casino_stage.h"

namespace delovar::qt {
namespace {

// The draws a click made, given again in their order.
class Replayed : public Random {
public:
    explicit Replayed(const std::vector<double>& draws) : draws_(draws) {}
    double uniform() override { return next_ < draws_.size() ? draws_[next_++] : 0; }
    void reseedFromClock() override {}

private:
    const std::vector<double>& draws_;
    std::size_t next_ = 0;
};

}  // namespace

double WatchedRandom::uniform() {
    const double u = source_.uniform();
    drawn_.push_back(u);
    return u;
}

void CasinoMotion::clicking(std::string_view window, std::string_view control) {
    due_ = Motion::None;
    if (!draws_) return;
    draws_->forget();
    if (window != kCasinoWindow) return;
    if (control == "cmdgo") due_ = Motion::Wheel;
    if (control == "cmdgoloh") due_ = Motion::Reels;
}

void CasinoMotion::play(FormWindow* casino) {
    const std::size_t needed = due_ == Motion::Wheel ? 1 : 3;
    if (due_ == Motion::None || draws_->drawn().size() < needed) return;  // refused: nothing was drawn
    const Motion motion = std::exchange(due_, Motion::None);
    if (!enabled_ || !casino) return;

    Replayed drawn(draws_->drawn());
    CasinoStage& stage = CasinoStage::of(*casino);
    if (motion == Motion::Wheel) {
        stage.spinWheel(casino::spinNumber(drawn));
    } else {
        const casino::Reels reels = casino::spinReels(drawn);
        stage.rollReels({static_cast<int>(reels[0]), static_cast<int>(reels[1]), static_cast<int>(reels[2])});
    }
    QEventLoop waiting;
    QObject::connect(&stage, &CasinoStage::stopped, &waiting, &QEventLoop::quit);
    QObject::connect(&stage, &QObject::destroyed, &waiting, &QEventLoop::quit);
    if (stage.moving()) waiting.exec();
}

}  // namespace delovar::qt
