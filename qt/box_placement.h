#pragma once
// Where a box opens and how wide it is: centred over the window it belongs
// to (on screen whatever that window's place), and wide enough that the
// desktop's title bar shows its whole title beside the bar's buttons.

#include <QString>

class QDialog;
class QWidget;

namespace delovar::qt {

// Applies to every later showing of `box`; `owner` may be nullptr (the
// middle of the screen) and must outlive the box otherwise.
void placeOverOwner(QDialog& box, const QWidget* owner);

// What the desktop's frame may add beside a window: a box is never wider
// than its screen less this.
inline constexpr int kFrameRoom = 24;

// The width a title bar needs to show `title` whole with its buttons.
int titleBarWidth(const QString& title);

}  // namespace delovar::qt
