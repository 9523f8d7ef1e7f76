// The small windows: help, about, game over and the season results.

#include <string>

#include "forms/contact.h"
#include "forms/forms.h"
#include "forms/names.h"

namespace delovar::forms {
namespace {

// Built once, on first use: the text joins the blurb to kContactEmail at run time.
const std::string& description() {
    static const std::string text =
        "Деловар — экономическая игра о жизни делового человека. Весной 1999 года у вас 100000$ "
        "наличными; нанимайте рабочих, врача, адвоката и охрану, покупайте имущество и "
        "предприятия, держите деньги в банке или берите кредит, торгуйте акциями десяти компаний, "
        "испытайте удачу в казино и поднимитесь по служебной лестнице до звания ДЕЛОВАРА.\r\n\r\n"
        "Пожелания и вопросы присылайте по адресу " +
        std::string(kContactEmail);
    return text;
}

constexpr const char* kDisclaimer =
    "© Разработчики игры «Деловар». Все права защищены. Игра распространяется как есть, "
    "без каких-либо гарантий; все совпадения с реальными компаниями случайны.";

// The button that Enter presses wherever the focus is in its window.
FormControl defaultButton(std::string name, std::string caption, Rect place) {
    FormControl button = control(std::move(name), ControlKind::Button, std::move(caption), place);
    button.defaultButton = true;
    return button;
}

// The about and game-over windows share these three labels, and both also carry the same caption
// and size.
std::vector<FormControl> aboutLabels() {
    return {control("lblVersion", ControlKind::Label, "Version 2.5", {0, 0, 3885, 225}),
            control("lblDescription", ControlKind::Label, description(), {0, 240, 6405, 2370}),
            control("lblDisclaimer", ControlKind::Label, kDisclaimer, {0, 2640, 6495, 585})};
}

}  // namespace

const Form& help() {
    static const Form form = [] {
        // The rules go into a multi-line text box that fills the window above the exit button.
        FormControl text = control("Text1", ControlKind::TextBox, std::string(rulesText()), {0, 0, 7215, 6135});
        text.multiLine = true;
        return Form(std::string(kHelpWindow), "HELP2", 7215, 6975, FrameStyle::FixedDialog, true,
                    {text, defaultButton("cmdexit", "Выход", {0, 6240, 7215, 735})});
    }();
    return form;
}

const Form& about() {
    static const Form form = [] {
        auto controls = aboutLabels();
        controls.push_back(defaultButton("cmdexit", "Выход", {0, 3360, 6615, 615}));
        return Form(std::string(kAboutWindow), "О программе", 6615, 3975, FrameStyle::FixedSingle, true,
                    std::move(controls));
    }();
    return form;
}

const Form& gameOver() {
    static const Form form = [] {
        auto controls = aboutLabels();
        // Enter starts a new game here; the exit button beside it is an ordinary button.
        controls.push_back(defaultButton("cmdnew", "Начать сначала", {0, 3360, 3255, 615}));
        controls.push_back(control("cmdexit", ControlKind::Button, "Выход из игры", {3360, 3360, 3255, 615}));
        return Form(std::string(kGameOverWindow), "О программе", 6615, 3975, FrameStyle::FixedSingle, false,
                    std::move(controls));
    }();
    return form;
}

const Form& seasonResults() {
    static const Form form = [] {
        std::vector<FormControl> controls;
        for (int i = 0; i < kResultsLines; ++i)
            controls.push_back(control(resultsLine(i), ControlKind::TextBox, "", {0, 240 * i, 6375, 195}));
        controls.push_back(defaultButton("cmdok", "OK", {0, 1680, 6375, 615}));
        return Form(std::string(kResultsWindow), "Итоги сезона:", 6420, 2385, FrameStyle::FixedDialog, true,
                    std::move(controls));
    }();
    return form;
}

// The journal's windows: their content is the journal's, which the front
// ends draw in a view of their own; the forms name them and their size.
const Form& journal() {
    // No controls: this Form carries only the window's name, caption, frame style and size.
    static const Form form(std::string(kJournalWindow), "Журнал", 12000, 8400, FrameStyle::Sizable, true, {});
    return form;
}

const Form& records() {
    static const Form form(std::string(kRecordsWindow), "Рекорды", 9000, 4800, FrameStyle::Sizable, true, {});
    return form;
}

}  // namespace delovar::forms
