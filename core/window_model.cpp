/*
 * Keeps a window's control states with an undo journal over them. Every mutable path (both
 * non-const operator[] overloads, the non-const find and setControls) goes through touch. Once a
 * mark is active, touch saves a control's old state the first time that control is reached under
 * the current mark id. mark returns the journal's length as its handle, so a nested mark is a
 * longer prefix, and rollBack restores entries newest first down to that length. Handing out a
 * non-const reference counts as a write even when the caller only reads.
 */
#include "core/window_model.h"

#include <algorithm>
#include <stdexcept>

namespace delovar {

WindowModel::WindowModel(const Form& form) : caption(form.caption()), form_(&form) {
    controls_.reserve(form.controls().size());
    // Each control starts with its form caption, value 0, and visible unless the form hides it at
    // start.
    for (const auto& described : form.controls()) controls_.push_back({described.caption, 0, !described.hiddenAtStart});
}

ControlState& WindowModel::operator[](std::string_view control) {
    if (auto* state = find(control)) return *state;
    throw std::logic_error("window " + name() + " has no control " + std::string(control));
}

const ControlState& WindowModel::operator[](std::string_view control) const {
    return const_cast<WindowModel&>(*this)[control];
}

void WindowModel::setControls(std::vector<ControlState> controls) {
    if (controls.size() != controls_.size()) throw std::logic_error("window " + name() + ": wrong number of controls");
    // Through touch(): a mark taken before must still roll this back.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls_[i] != controls[i]) touch(i) = std::move(controls[i]);
}

bool WindowModel::enabled(std::string_view control) const {
    return std::find(disabled_.begin(), disabled_.end(), control) == disabled_.end();
}

void WindowModel::setEnabled(std::string_view control, bool enabled) {
    // Checks against the form, so a misspelled control name fails here rather than sitting in
    // disabled_ unnoticed.
    if (!form_->find(control)) throw std::logic_error("window " + name() + " has no control " + std::string(control));
    const auto found = std::find(disabled_.begin(), disabled_.end(), control);
    if (enabled && found != disabled_.end()) disabled_.erase(found);
    // The existence check keeps a control from appearing twice in disabled_.
    if (!enabled && found == disabled_.end()) disabled_.emplace_back(control);
}

ControlState* WindowModel::find(std::string_view control) {
    const int i = form_->indexOf(control);
    return i < 0 ? nullptr : &touch(static_cast<std::size_t>(i));
}

const ControlState* WindowModel::find(std::string_view control) const {
    const int i = form_->indexOf(control);
    return i < 0 ? nullptr : &controls_[static_cast<std::size_t>(i)];
}

ControlState& WindowModel::operator[](ControlRef control) {
    if (control.form() != form_) throw std::logic_error("window " + name() + " given another window's control");
    return touch(control.index());
}

const ControlState& WindowModel::operator[](ControlRef control) const {
    if (control.form() != form_) throw std::logic_error("window " + name() + " given another window's control");
    return controls_[control.index()];
}

ControlState& WindowModel::touch(std::size_t index) {
    ControlState& state = controls_[index];
    // Example: mark() sets id 1, and a write to control 2 is journaled; a second write is skipped.
    // A new mark() sets id 2, and the next write to control 2 is journaled again, so rolling back
    // to the second mark restores the state that control had at that mark.
    if (markId_ != 0 && journaledAt_[index] != markId_) {
        journal_.emplace_back(index, state);
        journaledAt_[index] = markId_;
    }
    return state;
}

std::size_t WindowModel::mark() {
    // journaledAt_ is reset only when no mark was active. Later marks just raise the id, so
    // entries from older marks never match it.
    if (markId_ == 0) journaledAt_.assign(controls_.size(), 0);
    ++markId_;
    // The handle is the journal's length; rollBack to it undoes every journaled write made after
    // this call.
    return journal_.size();
}

void WindowModel::rollBack(std::size_t mark) {
    while (journal_.size() > mark) {
        auto& [index, state] = journal_.back();
        controls_[index] = std::move(state);
        journal_.pop_back();
    }
    // Controls journaled under the current mark may have been put back:
    // their next write must be journaled again.
    ++markId_;
}

void WindowModel::forgetMarks() {
    // Clearing journaledAt_ and zeroing the id stops journaling until the next mark.
    journal_.clear();
    journaledAt_.clear();
    markId_ = 0;
}

}  // namespace delovar
