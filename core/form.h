#pragma once
// A window described as data: its controls with their names, kinds,
// captions, places in twips and hints, and its menus. Both front ends and the
// tests read these descriptions; the descriptions themselves live in forms.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace delovar {

// A menu is a control of its window too: a Menu in the menu bar, and its
// MenuItems, whose `frame` is the menu that holds them.
enum class ControlKind { Button, CheckBox, TextBox, Label, Frame, Picture, Line, Menu, MenuItem };

// Left, Top, Width, Height in twips (15 twips are one pixel at 96 dpi),
// relative to the frame that holds the control. A line keeps X1 Y1 X2 Y2.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

struct FormControl {
    std::string name;  // "cmdbar", "t(0)"
    ControlKind kind = ControlKind::Label;
    std::string caption;  // caption, or the first text of a text box
    Rect place;
    std::string frame;  // the frame that holds the control; empty for the window
    std::string hint;   // the hint line's text; empty for none
    bool hiddenAtStart = false;
    bool multiLine = false;      // text boxes
    bool faceColour = false;     // text boxes drawn in the window's own colour, without a border
    double fontPoints = 0;       // 0: the window's font
    std::string picture;         // pictures: which drawing the front end paints
    std::string tip;             // a tooltip, where the hint line has nothing to say
    bool defaultButton = false;  // a button that Enter presses anywhere in its window

    // Menu items.
    std::string keys;    // the desktop's key for it, as "Ctrl+N"; several are split by "; "
    std::string clicks;  // the button it stands for: choosing the item clicks it
    bool checkable = false;
    bool startsGroup = false;  // a separator goes above it
};

// A control with the usual look; set the other fields afterwards.
FormControl control(std::string name, ControlKind kind, std::string caption, Rect place, std::string frame = {},
                    std::string hint = {}, bool hiddenAtStart = false);

enum class FrameStyle { Sizable, FixedSingle, FixedDialog };

class Form;

// A control of one form, found once by its name, so that reaching it later
// costs no lookup. Only Form::ref makes them; a default one reaches none.
class ControlRef {
public:
    ControlRef() = default;
    std::size_t index() const { return index_; }
    const Form* form() const { return form_; }

private:
    friend class Form;
    ControlRef(const Form* form, std::size_t index) : form_(form), index_(index) {}
    const Form* form_ = nullptr;
    std::size_t index_ = 0;
};

class Form {
public:
    Form(std::string name, std::string caption, int width, int height, FrameStyle style, bool closeBox,
         std::vector<FormControl> controls);

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    int width() const { return width_; }  // client area, twips
    int height() const { return height_; }
    FrameStyle style() const { return style_; }
    bool closeBox() const { return closeBox_; }
    const std::vector<FormControl>& controls() const { return controls_; }

    // Position of a control in controls(), or -1.
    int indexOf(std::string_view control) const;
    const FormControl* find(std::string_view control) const;
    // A control that must exist: an unknown name is a fault of the game's code.
    ControlRef ref(std::string_view control) const;

private:
    std::string name_;
    std::string caption_;
    int width_;
    int height_;
    FrameStyle style_;
    bool closeBox_;
    std::vector<FormControl> controls_;
    std::unordered_map<std::string_view, int> index_;
};

}  // namespace delovar
