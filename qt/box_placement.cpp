#include "qt/box_placement.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "qt/on_screen.h"

namespace delovar::qt {
namespace {

// Room beside the title for the window's icon and the close, minimise and
// maximise buttons the desktop may draw.
constexpr int kTitleBarButtons = 5;

// Sets the box's width and place when it is shown, after the box has laid
// itself out (a message box sizes itself only then).
class Placement : public QObject {
public:
    Placement(QDialog& box, const QWidget* owner) : QObject(&box), box_(box), owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || event->type() != QEvent::Show) return false;
        widen();
        box_.removeEventFilter(this);
        QCoreApplication::sendEvent(&box_, event);  // the box's own layout first
        box_.installEventFilter(this);
        centre();
        return true;
    }

private:
    // A box takes its width from its layout alone: a spacer across a grid
    // (a message box), a strut in a column of widgets (an input box).
    void widen() {
        // Never wider than the screen, with room for the desktop's frame.
        const QScreen* screen = owner_ ? owner_->screen() : QGuiApplication::primaryScreen();
        const int widest = screen ? screen->availableGeometry().width() - kFrameRoom : QWIDGETSIZE_MAX;
        const int wanted = std::min(titleBarWidth(box_.windowTitle()), widest);
        QLayout* layout = box_.layout();
        const int inside = layout ? wanted - layout->contentsMargins().left() - layout->contentsMargins().right() : 0;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            if (!spacer_) {
                spacer_ = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
                grid->addItem(spacer_, grid->rowCount(), 0, 1, grid->columnCount());
            }
            spacer_->changeSize(inside, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
            grid->invalidate();
        } else if (auto* column = qobject_cast<QBoxLayout*>(layout)) {
            column->addStrut(inside);
        } else {
            box_.setMinimumWidth(wanted);
        }
        box_.adjustSize();
    }

    void centre() {
        QRect over;
        if (owner_ && owner_->isVisible())
            over = owner_->frameGeometry();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            over = screen->availableGeometry();
        const QSize size = box_.frameGeometry().size();
        const QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
        box_.move(onScreen(at, size, availableScreens()));
    }

    QDialog& box_;
    QPointer<const QWidget> owner_;
    QSpacerItem* spacer_ = nullptr;  // owned by the box's layout
};

}  // namespace

int titleBarWidth(const QString& title) {
    // The desktop draws titles in its own face, usually bold and not
    // condensed: some 1.25 times as wide as the game's condensed one, which
    // is measured instead, since reading a bold face only for this would
    // cost the start a font file. Qt shows the program's name after a
    // window's own title ("Имя — Деловар").
    constexpr double kTitleFaceWidth = 1.25;
    const QFontMetricsF metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const QString program = QGuiApplication::applicationDisplayName();
    const QString shown = program.isEmpty() || title == program ? title : title + QStringLiteral(" \u2014 ") + program;
    const int buttons = kTitleBarButtons * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(shown) * kTitleFaceWidth)) + buttons;
}

void placeOverOwner(QDialog& box, const QWidget* owner) { box.installEventFilter(new Placement(box, owner)); }

}  // namespace delovar::qt
