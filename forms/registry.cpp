// Every window of the game by its name.

#include <array>

#include "forms/forms.h"

namespace delovar::forms {

namespace {

using Form = const FormSpec& (*)();
constexpr std::array<Form, 10> kForms = {
    &mainWindow, &help, &about, &gameOver, &seasonResults, &healthReport, &casinoEntrance, &casino, &journal, &records,
};

}  // namespace

const FormSpec* byName(std::string_view window) {
    for (Form form : kForms)
        if (form().name() == window) return &form();
    return nullptr;
}

std::vector<const FormSpec*> all() {
    std::vector<const FormSpec*> forms;
    for (Form form : kForms) forms.push_back(&form());
    return forms;
}

}  // namespace delovar::forms
