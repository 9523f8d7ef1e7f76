#pragma once
// Every window of the game as data.

#include <string_view>
#include <vector>

#include "core/form.h"

namespace delovar::forms {

const FormSpec& mainWindow();      // "Delovar"
const FormSpec& help();            // "help2"
const FormSpec& about();           // "about"
const FormSpec& gameOver();        // "gameover"
const FormSpec& seasonResults();   // "et"
const FormSpec& healthReport();    // "zdorov"
const FormSpec& casinoEntrance();  // "payvhod"
const FormSpec& casino();          // window "kazino"
const FormSpec& journal();         // "journal"
const FormSpec& records();         // "records"

// A window by its name; nullptr for a name the game does not have.
const FormSpec* byName(std::string_view window);
// Every window, the main window first.
std::vector<const FormSpec*> all();

// The rules text shown by the help window.
std::string_view rulesText();

}  // namespace delovar::forms
