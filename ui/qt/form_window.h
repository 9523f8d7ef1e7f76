#pragma once
// A window built from its form: every control becomes a widget named after
// it, placed by its twips. The window shows its model and reports the
// player's clicks, mouse moves and closing; it decides nothing itself.

#include <QHash>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/window_model.h"

namespace delovar::qt {

class FormWindow : public QWidget {
    Q_OBJECT

public:
    // Where the player's gestures go, by control name.
    struct Actions {
        std::function<void(const std::string& control)> click;
        std::function<void(const std::string& control)> hover;
        std::function<void()> close;  // the close box, and Esc in a secondary window
    };

    FormWindow(const FormSpec& form, Actions actions);

    const FormSpec& form() const { return form_; }
    QWidget* control(std::string_view name) const;  // nullptr for a name the form lacks

    // Shows every control as the model has it: texts, ticks, visibility and the caption.
    void showModel(const WindowModel& model);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void watch(QObject* object, int control);
    bool movedOverInnerControl(QWidget* widget, int control, const QPoint& pos) const;

    const FormSpec& form_;
    Actions actions_;
    std::vector<QWidget*> widgets_;   // in the order of form_.controls()
    QHash<QObject*, int> controlOf_;  // widgets (and their inner parts) by control
};

}  // namespace delovar::qt
