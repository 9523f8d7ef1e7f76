#pragma once
// Every window of the game as data.

#include <string_view>
#include <vector>

#include "core/form.h"

namespace delovar::forms {

const Form& mainWindow();      // "Delovar"
const Form& help();            // "help2"
const Form& about();           // "about"
const Form& gameOver();        // "gameover"
const Form& seasonResults();   // "et"
const Form& healthReport();    // "zdorov"
const Form& casinoEntrance();  // "payvhod"
const Form& casino();          // window "kazino"
const Form& journal();         // "journal"
const Form& records();         // "records"

// A window by its name; nullptr for a name the game does not have.
const Form* byName(std::string_view window);
// Every window, the main window first.
std::vector<const Form*> all();

// The rules text shown by the help window.
std::string_view rulesText();

}  // namespace delovar::forms
