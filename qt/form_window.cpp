/*
 * Builds a top-level window from a form and keeps it in step with the game. The constructor turns
 * every control into a widget or a menu action, indexed like the form's controls, and then sizes
 * the window; applyZoom repeats the placing and sizing. showModel writes the game's state into
 * those widgets and actions. The event filter and the key and close handlers turn the player's
 * clicks, moves, keys and closing into calls on the Actions callbacks, by control name. Widgets
 * and their inner parts map back to their control's index through one hash, filled as they are
 * built.
 */
#include "qt/form_window.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <stdexcept>

#include "play/play.h"
#include "qt/accessibility.h"
#include "qt/control_widgets.h"
#include "qt/looks.h"
#include "qt/twips.h"

namespace delovar::qt {
namespace {

// Only the main window is a plain window with a minimise button; every other form is a dialog.
Qt::WindowFlags flagsFor(const Form& form) {
    const bool mainWindow = form.name() == kMainWindow;
    // With CustomizeWindowHint only the hints named here appear: the title always, the close box
    // only for a form that has one.
    Qt::WindowFlags flags = (mainWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (mainWindow) flags |= Qt::WindowMinimizeButtonHint;
    // A fixed style gets no maximise button and the fixed-size dialog hint; fitSize pins its size
    // to match.
    if (form.style() == FrameStyle::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    else
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

// Only Tab, Backtab and shortcuts count; focus from a click is already reported by the mouse move
// that came with it.
bool byKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

FormWindow::FormWindow(const Form& form, Actions actions)
    : QWidget(nullptr, flagsFor(form)), form_(form), actions_(std::move(actions)), client_(new QWidget(this)) {
    setObjectName(QString::fromStdString(form.name()));
    setWindowTitle(QString::fromStdString(form.caption()));
    // A window with a drawing of its own ("icon.zdorov") wears it; the others the game's.
    if (const QIcon own = drawnIcon("icon." + form.name()); !own.isNull()) setWindowIcon(own);
    client_->setObjectName(QStringLiteral("client"));
    // build() runs before fitSize(), which sizes and places the menu bar that build() may create.
    build();
    fitSize();
}

void FormWindow::build() {
    installAccessibility();
    const auto& controls = form_.controls();
    // Both vectors are sized to the controls so that index i names the same control everywhere;
    // each entry stays null for the other kind.
    widgets_.assign(controls.size(), nullptr);
    menuActions_.assign(controls.size(), nullptr);
    // Frames first, so that every control finds its frame; controls of the
    // window itself then lie over the frames. Tab follows the form's order.
    for (const bool frames : {true, false}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const FormControl& described = controls[i];
            // The first pass builds only frames and the second pass everything else, menus and
            // their items included.
            if ((described.kind == ControlKind::Frame) != frames) continue;
            if (described.kind == ControlKind::Menu || described.kind == ControlKind::MenuItem) {
                buildMenu(i);
                continue;
            }
            QWidget* parent = client_;
            if (!described.frame.empty()) {
                // A frame is found only if its widget already exists, so a frame inside another
                // frame must come after it in the form's order.
                const int frame = form_.indexOf(described.frame);
                if (frame < 0 || !widgets_[static_cast<std::size_t>(frame)])
                    throw std::logic_error("control " + described.name + " of " + form_.name() +
                                           " is in an unknown frame");
                parent = widgets_[static_cast<std::size_t>(frame)];
            }
            QWidget* widget = createControl(described, parent);
            widget->setObjectName(QString::fromStdString(described.name));
            if (!described.tip.empty()) widget->setToolTip(QString::fromStdString(described.tip));
            // A long text is read by Qt's own interface; its window names it.
            if (described.multiLine) widget->setAccessibleName(windowTitle());
            widgets_[i] = widget;
            // A scroll area's mouse events go to its viewport, which is watched under the same
            // control index.
            watch(widget, static_cast<int>(i));
            if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watch(area->viewport(), static_cast<int>(i));
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                connect(button, &QAbstractButton::clicked, this,
                        [this, i] { actions_.click(form_.controls()[i].name); });
            // If several controls are marked default, the last in form order wins; it also takes
            // the focus the window first shows.
            if (described.defaultButton) {
                defaultButton_ = static_cast<int>(i);
                static_cast<QPushButton*>(widget)->setDefault(true);
                widget->setFocus();
            }
        }
    }
    // Fills every widget and action from a model built from the form alone.
    showModel(WindowModel(form_));
}

// A menu goes into the menu bar, an item into its menu; both are actions.
void FormWindow::buildMenu(std::size_t control) {
    const FormControl& described = form_.controls()[control];
    const QString caption = QString::fromStdString(described.caption);
    QAction* action = nullptr;
    if (described.kind == ControlKind::Menu) {
        if (!menuBar_) {
            // The bar is part of the window, whatever the desktop; and a bar
            // never asks the desktop for a global menu, which is slow to start.
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
            // The bar is made with the first menu, so menuBar_ stays null for a form without
            // menus.
            menuBar_ = new QMenuBar(this);
        }
        QMenu* menu = menuBar_->addMenu(caption);
        menu->setObjectName(QString::fromStdString(described.name));
        action = menu->menuAction();
    } else {
        // An item's frame field names its menu; since menus and items are built in one pass in
        // order, the menu must come first.
        QAction* holder = menuAction(described.frame);
        if (!holder || !holder->menu())
            throw std::logic_error("menu item " + described.name + " of " + form_.name() + " is in an unknown menu");
        QMenu* menu = holder->menu();
        // The separator goes just above the item that starts the group.
        if (described.startsGroup) menu->addSeparator();
        action = menu->addAction(caption);
        action->setShortcuts(QKeySequence::listFromString(QString::fromStdString(described.keys)));
        action->setCheckable(described.checkable);
        connect(action, &QAction::triggered, this, [this, control] { actions_.click(form_.controls()[control].name); });
    }
    action->setObjectName(QString::fromStdString(described.name));
    menuActions_[control] = action;
}

// The client area gets the form's size in pixels at the present zoom, below the menu bar when
// there is one, and the window is that size plus the bar.
void FormWindow::fitSize() {
    const QSize client = toPixels(form_.width(), form_.height());
    int bar = 0;
    if (menuBar_) {
        // The menus take the windows' font at the zoom, whatever the desktop's.
        const QFont font = windowFont();
        menuBar_->setFont(font);
        for (QMenu* menu : menuBar_->findChildren<QMenu*>()) menu->setFont(font);
        // The height the bar needs at the client's width when its menus wrap; without
        // height-for-width it reports no height, and the size hint is used.
        bar = menuBar_->heightForWidth(client.width());
        if (bar <= 0) bar = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, client.width(), bar);
    }
    client_->setGeometry(0, bar, client.width(), client.height());
    const QSize whole(client.width(), client.height() + bar);
    if (form_.style() == FrameStyle::Sizable) {
        // fitLeastSize reads the bar's height, so the bar must be placed before this call.
        fitLeastSize();
        resize(whole);
    } else {
        setFixedSize(whole);
    }
}

void FormWindow::fitLeastSize() {
    const QSize whole = toPixels(form_.width(), form_.height());
    const int bar = menuBar_ ? menuBar_->height() : 0;
    // Half the form's size, grown to what the client area needs, plus the bar: an 800×600 form
    // with a 500×200 hint and a 20-pixel bar gives a minimum of 500×320.
    setMinimumSize((whole / 2).expandedTo(client_->minimumSizeHint()) + QSize(0, bar));
}

// Menu actions have no widget and are skipped here; their font is set again in fitSize.
void FormWindow::applyZoom() {
    const auto& controls = form_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (widgets_[i]) placeControl(widgets_[i], controls[i]);
    fitSize();
}

void FormWindow::watch(QObject* object, int control) {
    controlOf_.insert(object, control);
    // Mouse tracking makes moves with no button held reach the filter, so hovering is reported.
    if (auto* widget = qobject_cast<QWidget*>(object)) widget->setMouseTracking(true);
    object->installEventFilter(this);
}

QWidget* FormWindow::control(std::string_view name) const {
    const int i = form_.indexOf(name);
    // An unknown name gives a negative index, and a menu or menu item has no widget; both yield
    // nullptr.
    return i < 0 ? nullptr : widgets_[static_cast<std::size_t>(i)];
}

QAction* FormWindow::menuAction(std::string_view name) const {
    const int i = form_.indexOf(name);
    return i < 0 ? nullptr : menuActions_[static_cast<std::size_t>(i)];
}

void FormWindow::showModel(const WindowModel& model) {
    const auto& controls = form_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlState& state = model.controls()[i];
        // Menus and items are shown through their actions, and the continue keeps them out of the
        // widget path below, where they have no widget.
        if (QAction* action = menuActions_[i]) {
            // An item that stands for a button is there while its button is.
            const std::string& button = controls[i].clicks;
            const QString text = QString::fromStdString(state.text);
            if (action->text() != text) action->setText(text);
            action->setVisible(state.visible);
            // The item is enabled only if the model enables it and, when it stands for a button,
            // that button is visible.
            action->setEnabled(model.enabled(controls[i].name) && (button.empty() || model[button].visible));
            continue;
        }
        QWidget* widget = widgets_[i];
        showText(widget, controls[i], toDisplayText(state.text));
        // The tick comes only from the model; ModelCheckBox never changes it on a click.
        if (controls[i].kind == ControlKind::CheckBox) static_cast<QCheckBox*>(widget)->setChecked(state.value != 0);
        // Visibility is changed only when it differs: a hidden widget the model shows gives
        // isHidden() true equal to visible true, and it is shown.
        if (widget->isHidden() == state.visible) widget->setVisible(state.visible);
    }
    const QString caption = QString::fromStdString(model.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
}

// A move over a control inside a frame reaches the frame as well; only the
// innermost control counts.
bool FormWindow::movedOverInnerControl(QWidget* widget, int control, const QPoint& pos) const {
    // Walks up from the deepest child under the pointer to the watched widget. If the frame of
    // control 3 holds the button of control 5, a move over the button also reaches the frame,
    // finds 5 here and is not reported for 3.
    for (QWidget* inner = widget->childAt(pos); inner && inner != widget; inner = inner->parentWidget()) {
        const auto it = controlOf_.constFind(inner);
        if (it != controlOf_.constEnd() && *it != control) return true;
    }
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // A control reached by the keyboard tells its hint as a mouse over it does.
    if (event->type() == QEvent::FocusIn && byKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
        // An object that was never watched maps to -1 and reports nothing.
        const int control = controlOf_.value(watched, -1);
        if (control >= 0) actions_.hover(form_.controls()[static_cast<std::size_t>(control)].name);
    }
    if (event->type() == QEvent::MouseMove) {
        const int control = controlOf_.value(watched, -1);
        auto* widget = qobject_cast<QWidget*>(watched);
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (control >= 0 && widget && !movedOverInnerControl(widget, control, pos))
            actions_.hover(form_.controls()[static_cast<std::size_t>(control)].name);
    }
    // The filter only watches, and it passes every event on to its widget.
    return QWidget::eventFilter(watched, event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game unloads its windows itself; the close box only asks it to.
    event->ignore();
    // A form without a close box ignores the request, and an empty close callback is never called.
    if (form_.closeBox() && actions_.close) actions_.close();
}

// A window the player may size gives its client area all the room below the bar.
void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A fixed-size window was already laid out by fitSize, and its size cannot change.
    if (form_.style() != FrameStyle::Sizable) return;
    const int bar = menuBar_ ? menuBar_->height() : 0;
    client_->setGeometry(0, bar, width(), height() - bar);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes only a secondary window that has a close box; in the main window it falls
    // through like any other key.
    if (event->key() == Qt::Key_Escape && form_.closeBox() && form_.name() != kMainWindow && actions_.close) {
        actions_.close();
        return;
    }
    // Enter where no button has the focus presses the window's default button.
    if (isPlainEnter(*event) && defaultButton_ >= 0) {
        QWidget* button = widgets_[static_cast<std::size_t>(defaultButton_)];
        // A hidden or disabled default button lets Enter go on to the base handler.
        if (button->isVisible() && button->isEnabled()) {
            actions_.click(form_.controls()[static_cast<std::size_t>(defaultButton_)].name);
            return;
        }
    }
    // Keys not handled here go to QWidget's own handling.
    QWidget::keyPressEvent(event);
}

}  // namespace delovar::qt
