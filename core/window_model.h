#pragma once
// What a window shows right now: each control's text or caption, check
// value and visibility. The game owns these models and writes them; a front
// end only draws them and sends clicks back.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/form.h"

namespace delovar {

struct ControlState {
    std::string text;  // Text of a text box, Caption of anything else
    int value = 0;     // check boxes: 0 or 1; a control drawn by chance: what was drawn
    bool visible = true;
    bool operator==(const ControlState&) const = default;
};

class WindowModel {
public:
    explicit WindowModel(const Form& form);

    const Form& form() const { return *form_; }
    const std::string& name() const { return form_->name(); }

    // A control by name. An unknown name is a fault of the game's code.
    ControlState& operator[](std::string_view control);
    const ControlState& operator[](std::string_view control) const;
    ControlState* find(std::string_view control);
    const ControlState* find(std::string_view control) const;
    // A control found once; a control of another form is a fault.
    ControlState& operator[](ControlRef control);
    const ControlState& operator[](ControlRef control) const;

    // Same order as form().controls().
    const std::vector<ControlState>& controls() const { return controls_; }
    // Every control at once, as controls() gave them; a list of another length is a fault.
    void setControls(std::vector<ControlState> controls);

    // Undoing an action without copying the window: from a mark on, the
    // first write to each control keeps its old state in a journal, and
    // rolling back to a mark puts those states back. Marks nest.
    std::size_t mark();
    void rollBack(std::size_t mark);
    void forgetMarks();  // no mark is wanted any more

    // Whether a control takes clicks now: a menu item with nothing to do is
    // greyed. The rules keep it; it is no part of what the window shows of
    // the game, so undoing and keeping the game leave it alone.
    bool enabled(std::string_view control) const;
    void setEnabled(std::string_view control, bool enabled);

    std::string caption;  // the window's own caption
    // The window's own variables (the casino's chips, for one); they live and
    // die with the window, so every opening starts from nothing.
    std::any locals;

private:
    ControlState& touch(std::size_t index);

    const Form* form_;
    std::vector<ControlState> controls_;
    std::vector<std::pair<std::size_t, ControlState>> journal_;
    std::vector<std::string> disabled_;       // controls that take no clicks now
    std::vector<std::uint64_t> journaledAt_;  // the mark each control was last journaled under
    std::uint64_t markId_ = 0;                // 0: no mark, nothing is journaled
};

}  // namespace delovar
