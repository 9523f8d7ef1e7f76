// The doctor's report window.

#include "forms/forms.h"
#include "forms/names.h"

namespace delovar::forms {

const Form& healthReport() {
    static const Form form = [] {
        FormControl doctor = control("Image1", ControlKind::Picture, "", {0, 0, 720, 555});
        doctor.picture = "doctor";
        // The two lines of the verdict read as one text on the window.
        FormControl first = control("txt1", ControlKind::TextBox, "", {720, 0, 7695, 285});
        FormControl second = control("txt2", ControlKind::TextBox, "", {720, 240, 7695, 285});
        first.faceColour = second.faceColour = true;
        FormControl ok = control("cmdok", ControlKind::Button, "OK", {0, 600, 8415, 615});
        ok.defaultButton = true;
        return Form(std::string(kHealthWindow), "Здоровье", 8400, 1200, FrameStyle::FixedDialog, true,
                    {doctor, first, second, ok});
    }();
    return form;
}

}  // namespace delovar::forms
