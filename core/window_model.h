#pragma once
// What a window shows right now: each control's text or caption, check
// value and visibility. The game owns these models and writes them; a front
// end only draws them and sends clicks back.

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"

namespace delovar {

struct ControlState {
    std::string text;  // Text of a text box, Caption of anything else
    int value = 0;     // check boxes: 0 or 1
    bool visible = true;
    bool operator==(const ControlState&) const = default;
};

class WindowModel {
public:
    explicit WindowModel(const FormSpec& form);

    const FormSpec& form() const { return *form_; }
    const std::string& name() const { return form_->name(); }

    // A control by name. An unknown name is a fault of the game's code.
    ControlState& operator[](std::string_view control);
    const ControlState& operator[](std::string_view control) const;
    ControlState* find(std::string_view control);
    const ControlState* find(std::string_view control) const;

    // Same order as form().controls().
    const std::vector<ControlState>& controls() const { return controls_; }
    // Every control at once, as controls() gave them; a list of another length is a fault.
    void setControls(std::vector<ControlState> controls);

    std::string caption;  // the window's own caption
    // The window's own variables (the casino's chips, for one); they live and
    // die with the window, so every opening starts from nothing.
    std::any locals;

private:
    const FormSpec* form_;
    std::vector<ControlState> controls_;
};

}  // namespace delovar
