/*
 * Shows a described form as a top-level Qt window and reports back to the game: clicks and
 * mouse-overs leave as control names through Actions, and WindowModel states come in through
 * showModel. widgets_ runs parallel to form_.controls() by index, and controlOf_ maps each watched
 * object back to that index. Closing is never done by the window itself: the close box and Escape
 * only ask actions_.close.
 */
#include "ui/qt/form_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <stdexcept>

#include "core/game.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/looks.h"
#include "ui/qt/twips.h"

namespace delovar::qt {
namespace {

Qt::WindowFlags flagsFor(const FormSpec& form) {
    const bool mainWindow = form.name() == kMainWindow;
    // Only the main window is a Window with a minimise button; every other form is a Dialog. The
    // close box and system menu appear only when the form asks for a close box.
    Qt::WindowFlags flags = (mainWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (mainWindow) flags |= Qt::WindowMinimizeButtonHint;
    if (form.style() == FrameStyle::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

}  // namespace

FormWindow::FormWindow(const FormSpec& form, Actions actions)
    : QWidget(nullptr, flagsFor(form)), form_(form), actions_(std::move(actions)) {
    setObjectName(QString::fromStdString(form.name()));
    setWindowTitle(QString::fromStdString(form.caption()));
    // A window with a drawing of its own ("icon.zdorov") wears it; the others the game's.
    if (const QIcon own = drawnIcon("icon." + form.name()); !own.isNull()) setWindowIcon(own);
    if (form.style() == FrameStyle::Sizable)
        resize(toPixels(form.width(), form.height()));
    else
        setFixedSize(toPixels(form.width(), form.height()));
    build();
}

// widgets_ is filled before showModel runs, which reads every slot, so build must finish all
// passes first.
void FormWindow::build() {
    const auto& controls = form_.controls();
    widgets_.assign(controls.size(), nullptr);
    // Frames first, so that every control finds its frame; controls of the
    // window itself then lie over the frames.
    for (const bool frames : {true, false}) {
        // Within the frame pass, a frame placed in another frame must come after it in the list,
        // or its parent slot is still null and build throws.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlSpec& described = controls[i];
            if ((described.kind == ControlKind::Frame) != frames) continue;
            QWidget* parent = this;
            if (!described.frame.empty()) {
                const int frame = form_.indexOf(described.frame);
                if (frame < 0 || !widgets_[static_cast<std::size_t>(frame)])
                    throw std::logic_error("control " + described.name + " of " + form_.name() +
                                           " is in an unknown frame");
                parent = widgets_[static_cast<std::size_t>(frame)];
            }
            QWidget* widget = createControl(described, parent);
            widget->setObjectName(QString::fromStdString(described.name));
            widgets_[i] = widget;
            watch(widget, static_cast<int>(i));
            // A scroll area gets its mouse moves on its viewport, so the viewport is watched under
            // the same control index.
            if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watch(area->viewport(), static_cast<int>(i));
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                connect(button, &QAbstractButton::clicked, this,
                        [this, i] { actions_.click(form_.controls()[i].name); });
        }
    }
    showModel(WindowModel(form_));
}

void FormWindow::watch(QObject* object, int control) {
    controlOf_.insert(object, control);
    // Mouse tracking makes moves arrive with no button held, which hover needs.
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setMouseTracking(true);
    object->installEventFilter(this);
}

QWidget* FormWindow::control(std::string_view name) const {
    const int i = form_.indexOf(name);
    return i < 0 ? nullptr : widgets_[static_cast<std::size_t>(i)];
}

void FormWindow::showModel(const WindowModel& model) {
    const auto& controls = form_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlState& state = model.controls()[i];
        QWidget* widget = widgets_[i];
        showText(widget, controls[i], toDisplayText(state.text));
        if (controls[i].kind == ControlKind::CheckBox) static_cast<QCheckBox*>(widget)->setChecked(state.value != 0);
        // isHidden() equal to visible means the widget's shown state disagrees with the model, so
        // setVisible is called only on a real change.
        if (widget->isHidden() == state.visible) widget->setVisible(state.visible);
    }
    const QString caption = QString::fromStdString(model.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
}

// A move over a control inside a frame reaches the frame as well; only the
// innermost control counts.
bool FormWindow::movedOverInnerControl(QWidget* widget, int control, const QPoint& pos) const {
    // The walk goes from the deepest child under the pointer up to this widget. If it meets a
    // watched control other than this one, the move belongs to that control. For example, a move
    // over a button inside "frmkp" is reported for the button, not the frame.
    for (QWidget* inner = widget->childAt(pos); inner && inner != widget; inner = inner->parentWidget()) {
        const auto it = controlOf_.constFind(inner);
        if (it != controlOf_.constEnd() && *it != control) return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const int control = controlOf_.value(watched, -1);
        auto* widget = qobject_cast<QWidget*>(watched);
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (control >= 0 && widget && !movedOverInnerControl(widget, control, pos))
            actions_.hover(form_.controls()[static_cast<std::size_t>(control)].name);
    }
    // The base filter is returned, so the event still reaches its widget.
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game unloads its windows itself; the close box only asks it to.
    event->ignore();
    if (form_.closeBox() && actions_.close) actions_.close();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes only secondary windows that have a close box and a close action; the main
    // window passes the key on.
    if (event->key() == Qt::Key_Escape && form_.closeBox() && form_.name() != kMainWindow && actions_.close) {
        actions_.close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace delovar::qt
