// Every window of the game by its name.

#include <array>

#include "ui/forms/forms.h"

namespace delovar::forms {

const FormSpec* byName(std::string_view window) {
    using Form = const FormSpec& (*)();
    static constexpr std::array<Form, 8> kForms = {
        &mainWindow, &help, &about, &gameOver, &seasonResults,
        &healthReport, &casinoEntrance, &casino,
    };
    for (Form form : kForms)
        if (form().name() == window) return &form();
    return nullptr;
}

}  // namespace delovar::forms
