#pragma once
// Which pictures the browser edition needs, and at what size: every drawing
// a form's picture control names, and the parts that the page moves itself.

#include <QSize>
#include <string>
#include <vector>

namespace delovar::pictures_svg {

struct PictureToWrite {
    std::string name;  // the drawing's name, and the file's
    QSize size;        // px: the control's size (twips / 15)
};

// One entry a drawing, at the largest size a form gives it; drawings'
// names in the order the forms first name them.
std::vector<PictureToWrite> picturesInForms();

// The wheel's parts at the wheel's size, and a reel's strip as wide as a reel.
std::vector<PictureToWrite> movingParts();

}  // namespace delovar::pictures_svg
