// Every window of the game by its name.

#include <array>

#include "forms/forms.h"

namespace delovar::forms {

namespace {

using FormMaker = const Form& (*)();
// all() returns the forms in this order, which puts the main window first.
constexpr std::array<FormMaker, 10> kForms = {
    &mainWindow, &help, &about, &gameOver, &seasonResults, &healthReport, &casinoEntrance, &casino, &journal, &records,
};

}  // namespace

// Calls each maker in turn, so the first lookup builds every window up to the match. Returns
// nullptr after the last.
const Form* byName(std::string_view window) {
    for (FormMaker form : kForms)
        if (form().name() == window) return &form();
    return nullptr;
}

std::vector<const Form*> all() {
    std::vector<const Form*> forms;
    for (FormMaker form : kForms) forms.push_back(&form());
    return forms;
}

}  // namespace delovar::forms
