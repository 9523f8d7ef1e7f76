#pragma once
// A window built from its form: every control becomes a widget named after
// it, placed by its twips in the window's client area, below the menu bar of
// a form with menus. The window shows its model and reports the player's
// clicks, mouse moves and closing; it decides nothing itself.

#include <QHash>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "play/play.h"

class QAction;
class QMenuBar;

namespace delovar::qt {

class FormWindow : public QWidget {
    Q_OBJECT

public:
    // Where the player's gestures go, by control name.
    struct Actions {
        std::function<void(const std::string& control)> click;  // menu items too
        std::function<void(const std::string& control)> hover;
        std::function<void()> close;  // the close box, and Esc in a secondary window
    };

    FormWindow(const Form& form, Actions actions);

    const Form& form() const { return form_; }
    QWidget* control(std::string_view name) const;     // nullptr for a name the form lacks
    QAction* menuAction(std::string_view name) const;  // a menu or menu item; nullptr otherwise
    QWidget* client() const { return client_; }        // what the forms' places are relative to
    QMenuBar* menuBar() const { return menuBar_; }     // nullptr for a form without menus

    // Shows every control as the model has it: texts, ticks, visibility and the caption.
    void showModel(const WindowModel& model);
    // Lays the window out again at the present zoom: its size, every place,
    // font and caption. Where the window stands stays.
    void applyZoom();
    // A window the player may size is never smaller than what it holds can
    // show (its charts and tables readable), nor than half its own size.
    void fitLeastSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildMenu(std::size_t control);
    void fitSize();
    void watch(QObject* object, int control);
    bool movedOverInnerControl(QWidget* widget, int control, const QPoint& pos) const;

    const Form& form_;
    Actions actions_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QWidget*> widgets_;      // in the order of form_.controls(); nullptr for menus
    std::vector<QAction*> menuActions_;  // likewise, for menus and their items
    QHash<QObject*, int> controlOf_;     // widgets (and their inner parts) by control
    int defaultButton_ = -1;             // the control Enter presses
};

}  // namespace delovar::qt
