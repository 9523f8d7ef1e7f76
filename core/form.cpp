/*
 * Builds window descriptions and finds their controls by name. The constructor fills a map from
 * name to position once. indexOf, find and ref all answer through that map; for a name the form
 * lacks they give -1, nullptr or a thrown logic_error.
 */
#include "core/form.h"

#include <stdexcept>

namespace delovar {

// Fields that are not passed in, such as multiLine and the menu fields, keep their defaults.
FormControl control(std::string name, ControlKind kind, std::string caption, Rect place, std::string frame,
                    std::string hint, bool hiddenAtStart) {
    FormControl described;
    described.name = std::move(name);
    described.kind = kind;
    described.caption = std::move(caption);
    described.place = place;
    described.frame = std::move(frame);
    described.hint = std::move(hint);
    described.hiddenAtStart = hiddenAtStart;
    return described;
}

Form::Form(std::string name, std::string caption, int width, int height, FrameStyle style, bool closeBox,
           std::vector<FormControl> controls)
    : name_(std::move(name)),
      caption_(std::move(caption)),
      width_(width),
      height_(height),
      style_(style),
      closeBox_(closeBox),
      controls_(std::move(controls)) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // The map's keys are views of the names held in controls_, which the class only reads
        // after this. A name that appears twice is refused instead of hiding the first.
        if (!index_.emplace(controls_[i].name, static_cast<int>(i)).second)
            throw std::logic_error("form " + name_ + " names " + controls_[i].name + " twice");
    }
}

int Form::indexOf(std::string_view control) const {
    const auto it = index_.find(control);
    return it == index_.end() ? -1 : it->second;
}

const FormControl* Form::find(std::string_view control) const {
    const int i = indexOf(control);
    return i < 0 ? nullptr : &controls_[static_cast<std::size_t>(i)];
}

ControlRef Form::ref(std::string_view control) const {
    const int i = indexOf(control);
    if (i < 0) throw std::logic_error("form " + name_ + " has no control " + std::string(control));
    // The ref keeps a pointer to this form, so it reaches its control only while the form lives.
    return ControlRef(this, static_cast<std::size_t>(i));
}

}  // namespace delovar
