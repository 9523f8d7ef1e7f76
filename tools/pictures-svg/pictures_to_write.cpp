/*
 * Lists the drawings the browser edition needs, with pixel sizes. picturesInForms scans every
 * form's named picture controls and keeps one entry per drawing name, resized to the largest area
 * seen. movingParts reuses that list to size the wheel's parts, and sizes the reel strip from the
 * casino's first reel control.
 */
#include "tools/pictures-svg/pictures_to_write.h"

#include <algorithm>

#include "play/play.h"

namespace delovar::pictures_svg {
namespace {

// Integer division truncates, so a control 1000 twips wide becomes 66 px, not 67.
constexpr int kTwipsPerPixel = 15;

QSize sizeOf(const FormControl& control) {
    return QSize(control.place.width / kTwipsPerPixel, control.place.height / kTwipsPerPixel);
}

QSize sizeOfDrawing(const std::vector<PictureToWrite>& pictures, std::string_view name) {
    for (const PictureToWrite& picture : pictures)
        if (picture.name == name) return picture.size;
    // A default QSize is invalid (-1 by -1), which is what the wheel's parts get if no form names
    // "wheel".
    return {};
}

}  // namespace

std::vector<PictureToWrite> picturesInForms() {
    std::vector<PictureToWrite> pictures;
    for (const Form* form : forms::all()) {
        for (const FormControl& control : form->controls()) {
            if (control.kind != ControlKind::Picture || control.picture.empty()) continue;
            const QSize size = sizeOf(control);
            auto known = std::find_if(pictures.begin(), pictures.end(),
                                      [&](const PictureToWrite& p) { return p.name == control.picture; });
            // Sizes are compared by area only, and a tie keeps the earlier size: 100x50 (5000)
            // stays against 60x80 (4800).
            if (known == pictures.end())
                pictures.push_back({control.picture, size});
            else if (size.width() * size.height() > known->size.width() * known->size.height())
                known->size = size;
        }
    }
    return pictures;
}

std::vector<PictureToWrite> movingParts() {
    const QSize wheel = sizeOfDrawing(picturesInForms(), "wheel");
    // The strip is as wide as a reel and four times as tall.
    const int reel = sizeOf(*forms::casino().find(kReelControls[0])).width();
    return {{"wheel.base", wheel},
            {"wheel.pockets", wheel},
            {"wheel.cone", wheel},
            {"wheel.ball", wheel},
            {"reel.strip", QSize(reel, 4 * reel)}};
}

}  // namespace delovar::pictures_svg
