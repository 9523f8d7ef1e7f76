#include "core/window_model.h"

#include <stdexcept>

namespace delovar {

WindowModel::WindowModel(const FormSpec& form) : caption(form.caption()), form_(&form) {
    controls_.reserve(form.controls().size());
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
    controls_ = std::move(controls);
}

ControlState* WindowModel::find(std::string_view control) {
    const int i = form_->indexOf(control);
    return i < 0 ? nullptr : &controls_[static_cast<std::size_t>(i)];
}

const ControlState* WindowModel::find(std::string_view control) const {
    return const_cast<WindowModel&>(*this).find(control);
}

}  // namespace delovar
