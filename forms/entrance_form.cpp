// The casino's entrance window, where the fee is asked.

#include "forms/forms.h"
#include "forms/names.h"

namespace delovar::forms {

// Built once on first call. The picture starts 120 left of the window's edge and the fee label
// sits under it. Three 975-wide buttons stand at x 0, 1080 and 2160 with 105 between them, the
// last ending at 3135 inside the 3150 width. The pay button is marked as the default button.
const Form& casinoEntrance() {
    static const Form form = [] {
        FormControl picture = control("Image1", ControlKind::Picture, "", {-120, 0, 3345, 1305});
        picture.picture = "entrance";
        FormControl fee = control("Label1", ControlKind::Label, "Заплатите за вход 500$", {120, 1320, 3015, 255});
        fee.fontPoints = 12;
        FormControl pay = control("cmdpay", ControlKind::Button, "Заплатить", {0, 1680, 975, 735});
        pay.defaultButton = true;
        return Form(
            std::string(kEntranceWindow), "Вход в казино", 3150, 2475, FrameStyle::FixedDialog, true,
            {picture, fee, pay, control("cmdohrana", ControlKind::Button, "Натравить охрану", {1080, 1680, 975, 735}),
             control("cmdexit", ControlKind::Button, "Уйти", {2160, 1680, 975, 735})});
    }();
    return form;
}

}  // namespace delovar::forms
