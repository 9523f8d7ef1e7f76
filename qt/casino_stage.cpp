#include "qt/casino_stage.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qt/form_window.h"
#include "qt/pictures/drawings.h"
#include "qt/pictures/picture.h"

namespace delovar::qt {
namespace {

// Fast at first, slowing to rest at the end.
double easeOut(double t, double power) { return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), power); }

constexpr double kBallDrops = 0.8;   // the ball leaves the track and settles by then
constexpr double kWheelTurns = 450;  // degrees
constexpr double kBallLaps = 720;    // degrees the ball runs against the wheel
// When each reel stops, as parts of the motion, and how many faces it rolls past first.
constexpr std::array<double, 3> kReelStops = {0.5, 0.75, 1.0};
constexpr std::array<int, 3> kReelRounds = {9, 15, 21};

drawings::WheelPose wheelAt(int number, double t) {
    drawings::WheelPose pose;
    pose.turn = kWheelTurns * easeOut(t, 3);
    // The ball runs against the wheel, slows down and drops into its pocket.
    const double behind = t < kBallDrops ? kBallLaps * std::pow(1 - t / kBallDrops, 2) : 0;
    pose.ballAngle = drawings::wheelPocketAngle(number) + pose.turn + behind;
    const double falling = std::clamp((t - 0.6) / (kBallDrops - 0.6), 0.0, 1.0);
    pose.ballRadius = drawings::kWheelTrack + (drawings::kWheelPocket - drawings::kWheelTrack) * falling;
    return pose;
}

constexpr std::array<const char*, 3> kFaceDrawings = {"faceSmile", "faceStraight", "faceFrown"};

}  // namespace

CasinoStage& CasinoStage::of(FormWindow& casino) {
    if (auto* stage = casino.client()->findChild<CasinoStage*>(QString(), Qt::FindDirectChildrenOnly)) return *stage;
    return *new CasinoStage(casino);
}

CasinoStage::CasinoStage(FormWindow& casino) : QWidget(casino.client()), casino_(casino) {
    setObjectName(QStringLiteral("casinoStage"));
    setAccessibleName(QStringLiteral("Рулетка и Лохотрон"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    timer_.setInterval(15);
    connect(&timer_, &QTimer::timeout, this, [this] { setProgress(clock_.elapsed() / double(kMilliseconds)); });
    parentWidget()->installEventFilter(this);  // the stage keeps the client's size through a zoom
    setGeometry(parentWidget()->rect());
    hide();
}

void CasinoStage::spinWheel(int number) {
    wheel_ = number;
    start();
}

void CasinoStage::rollReels(const Faces& faces) {
    reels_ = faces;
    start();
}

void CasinoStage::start() {
    progress_ = 0;
    setGeometry(parentWidget()->rect());
    raise();
    show();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!moving()) focusBefore_ = casino_.focusWidget();
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    clock_.start();
    timer_.start();
    update();
}

void CasinoStage::setProgress(double progress) {
    progress_ = std::clamp(progress, 0.0, 1.0);
    update();
    if (progress_ < 1) return;
    if (!timer_.isActive()) return;
    timer_.stop();
    reels_.reset();  // the reels' own pictures show the faces from now on
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    if (focusBefore_) focusBefore_->setFocus();
    if (!wheel_) hide();
    emit stopped();
}

bool CasinoStage::event(QEvent* event) {
    // While something moves, any click or key ends the motion, Tab included.
    if (moving() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        skip();
        return true;
    }
    return QWidget::event(event);
}

bool CasinoStage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRect CasinoStage::place(const char* control) const {
    const QWidget* widget = casino_.control(control);
    return widget ? QRect(widget->mapTo(parentWidget(), QPoint(0, 0)), widget->size()) : QRect();
}

void CasinoStage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (wheel_) paintWheel(painter);
    if (reels_) paintReels(painter);
}

void CasinoStage::paintWheel(QPainter& painter) const {
    painter.save();
    drawings::wheelInMotion(painter, place("Image9"), wheelAt(*wheel_, progress_));
    painter.restore();
}

void CasinoStage::paintReels(QPainter& painter) const {
    for (std::size_t reel = 0; reel < reels_->size(); ++reel) {
        const QRect window = place(("picul" + std::to_string(reel + 1)).c_str());
        if (window.isEmpty()) continue;
        // The faces run down the reel's window, each a window high.
        const double rolled = (kReelRounds[reel] + (*reels_)[reel]) * easeOut(progress_ / kReelStops[reel], 2);
        painter.save();
        QPainterPath round;
        round.addEllipse(QRectF(window));
        painter.setClipPath(round);
        painter.fillRect(window, drawings::kReelBackground);
        for (int face = static_cast<int>(std::floor(rolled)) - 1; face <= static_cast<int>(std::floor(rolled)) + 1;
             ++face) {
            const QRectF at(window.left(), window.top() + (rolled - face) * window.height(), window.width(),
                            window.height());
            paintPicture(painter, kFaceDrawings[static_cast<std::size_t>(((face % 3) + 3) % 3)], at);
        }
        painter.restore();
    }
}

}  // namespace delovar::qt
