#include "ui/qt/pictures/picture.h"

#include <array>

#include "ui/qt/pictures/drawings.h"

namespace delovar::qt {
namespace {

struct Drawing {
    std::string_view name;
    void (*paint)(QPainter&, const QRectF&);
};

// Every drawing of the game by the name its picture control gives.
constexpr std::array<Drawing, 1> kDrawings = {{
    {"icon", &drawings::gameIcon},
}};

}  // namespace

bool paintPicture(QPainter& painter, std::string_view name, const QRectF& area) {
    for (const Drawing& d : kDrawings) {
        if (d.name != name) continue;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        d.paint(painter, area);
        painter.restore();
        return true;
    }
    return false;
}

}  // namespace delovar::qt
