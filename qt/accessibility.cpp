/*
 * Gives Qt's accessibility layer interfaces for the game's own widgets, named from each window's
 * form when a screen reader asks. gameWidgets, registered once as a factory, picks an interface
 * class by the widget's type: text boxes, caption buttons and model check boxes get richer ones,
 * pictures a graphic role and lines a separator. spokenFor finds a widget's entry in the form of
 * its FormWindow by object name. It then chooses among caption, tip, hint, the label beside the
 * control, the form's caption or a drawing's name. Whatever it cannot find falls back to Qt's own
 * answer.
 */
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qt/control_widgets.h"
#include "qt/form_window.h"

namespace delovar::qt {
namespace {

// What the drawings show, for the pictures that carry no tooltip.
std::string_view drawingName(std::string_view drawing) {
    struct Named {
        std::string_view drawing, name;
    };
    // A linear search over seven pairs; a drawing not listed gives an empty name, which leaves a
    // picture without a tip to Qt's default name.
    static constexpr std::array<Named, 7> kNames = {{
        {"faceSmile", "Улыбка"},
        {"faceStraight", "Ровное лицо"},
        {"faceFrown", "Грустное лицо"},
        {"cards", "Карты"},
        {"dice", "Игральные кости"},
        {"entrance", "Вход в казино"},
        {"doctor", "Врач"},
    }};
    for (const Named& n : kNames)
        if (n.drawing == drawing) return n.name;
    return {};
}

// Going through QString lets Cyrillic letters count; a caption of only symbols, such as "<<" or
// "?", gives false, so spokenFor names that button by its tip or hint.
bool hasWord(const std::string& caption) {
    for (const QChar c : QString::fromStdString(caption))
        if (c.isLetterOrNumber()) return true;
    return false;
}

// The caption of the label that ends where the box begins, on its line.
std::string labelBeside(const FormControl& box, const Form& form) {
    // A label whose right edge is at 1000 matches a box whose left edge lies anywhere from 880 to
    // 1120.
    constexpr int kNear = 120;  // twips
    const Rect& b = box.place;
    for (const FormControl& label : form.controls()) {
        // Only labels in the box's own frame are candidates, and the first that fits, in the
        // form's control order, wins.
        if (label.kind != ControlKind::Label || label.frame != box.frame) continue;
        const Rect& l = label.place;
        // The vertical spans overlap with exclusive ends: a label from 100 to 300 shares a line
        // with a box from 250 to 500, but not with one that starts at 300.
        const bool sameLine = l.top < b.top + b.height && b.top < l.top + l.height;
        if (sameLine && std::abs(l.left + l.width - b.left) <= kNear) return label.caption;
    }
    return {};
}

// The name a screen reader reads for a control, and what explains it
// further; an empty name leaves the name to Qt (a button's caption).
struct Spoken {
    QString name;
    QString description;
};

// The name is worked out afresh on every call; a widget outside a FormWindow, or not in its form,
// gives both fields empty.
Spoken spokenFor(const QWidget* widget) {
    const auto* window = qobject_cast<const FormWindow*>(widget->window());
    const FormControl* described = window ? window->form().find(widget->objectName().toStdString()) : nullptr;
    if (!described) return {};
    std::string name;
    switch (described->kind) {
        case ControlKind::Button:
            // A button whose caption holds a word is left unnamed here so that its caption is
            // read.
            if (!hasWord(described->caption)) name = !described->tip.empty() ? described->tip : described->hint;
            break;
        case ControlKind::CheckBox:
            name = !described->hint.empty() ? described->hint : described->tip;
            break;
        case ControlKind::TextBox:
            // A text box has no caption, so the label just left of it comes first, then the hint,
            // the tip and finally the window's caption.
            name = labelBeside(*described, window->form());
            if (name.empty()) name = !described->hint.empty() ? described->hint : described->tip;
            if (name.empty()) name = window->form().caption();
            break;
        case ControlKind::Picture:
            name = !described->tip.empty() ? described->tip : std::string(drawingName(described->picture));
            break;
        default:  // labels and frames are named by their captions
            break;
    }
    // Trimmed, so a name of only spaces counts as empty and falls back to Qt.
    Spoken spoken{QString::fromStdString(name).trimmed(), {}};
    // The description is the first non-empty one of tip and hint that differs from the name, so
    // the same words are not read twice.
    for (const std::string* said : {&described->tip, &described->hint}) {
        if (said->empty() || *said == name) continue;
        spoken.description = QString::fromStdString(*said);
        break;
    }
    return spoken;
}

// A control of a game's window, named from its form.
class ControlAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Only a non-empty name or description comes from the form; all other texts are Qt's.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description) {
            const Spoken spoken = spokenFor(widget());
            const QString& said = t == QAccessible::Name ? spoken.name : spoken.description;
            if (!said.isEmpty()) return said;
        }
        return QAccessibleWidget::text(t);
    }
};

// A button or a check box: named by its caption when it has a word in it,
// pressed by a screen reader as by a click; a check box's tick is its value.
class ButtonAccessible : public ControlAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : ControlAccessible(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

    // When the form gives no name, the button's current text is used instead of Qt's default.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return ControlAccessible::text(t);
        const QString name = spokenFor(widget()).name;
        return name.isEmpty() ? button()->text() : name;
    }
    // A checkable button is reported as checkable, with its tick mirrored as checked.
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        if (button()->isCheckable()) {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }
    // Press is listed ahead of the base class's actions, and doAction performs it through click(),
    // which emits the button's signals as a mouse click would.
    QStringList actionNames() const override { return QStringList{pressAction()} + ControlAccessible::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            ControlAccessible::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A text box reads like a read-only line edit: its text is its value.
class TextBoxAccessible : public ControlAccessible, public QAccessibleTextInterface {
public:
    // The box has the editable-text role, but state() marks it read-only, and its Value is the
    // box's whole text.
    explicit TextBoxAccessible(TextBox* box) : ControlAccessible(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : ControlAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = ControlAccessible::state();
        s.readOnly = true;
        return s;
    }
    // Returns this object's own text interface, so a screen reader can walk the text by offsets.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    // Nothing is ever selected or typed: the text is read.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // There are no formatting attributes: an empty run at the asked offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
};

// Each qobject_cast fails for other classes, and nullptr lets Qt choose its own interface for the
// widget.
QAccessibleInterface* gameWidgets(const QString&, QObject* object) {
    if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
    if (auto* button = qobject_cast<CaptionButton*>(object)) return new ButtonAccessible(button);
    if (auto* box = qobject_cast<ModelCheckBox*>(object)) return new ButtonAccessible(box);
    if (auto* picture = qobject_cast<PictureBox*>(object)) return new ControlAccessible(picture, QAccessible::Graphic);
    // Lines have no names in the forms, so they get the plain widget interface with the separator
    // role.
    if (auto* line = qobject_cast<LineControl*>(object)) return new QAccessibleWidget(line, QAccessible::Separator);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // A function-local static runs the lambda only once, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gameWidgets);
        return true;
    }();
    (void)installed;
}

}  // namespace delovar::qt
