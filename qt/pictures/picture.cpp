#include "qt/pictures/picture.h"

#include <array>

#include "qt/pictures/drawings.h"

namespace delovar::qt {
namespace {

struct Drawing {
    std::string_view name;
    void (*paint)(QPainter&, const QRectF&);
};

// Every drawing of the game by the name its picture control gives.
// A window's icon is the drawing named "icon." followed by the window's name.
// The wheel's parts and the reel's strip are for a front end that moves them itself.
constexpr std::array<Drawing, 25> kDrawings = {{
    {"faceSmile", drawings::faceSmile},
    {"faceStraight", drawings::faceStraight},
    {"faceFrown", drawings::faceFrown},
    {"chip5", drawings::chipOf<5>},
    {"chip10", drawings::chipOf<10>},
    {"chip30", drawings::chipOf<30>},
    {"chip50", drawings::chipOf<50>},
    {"chip60", drawings::chipOf<60>},
    {"chip100", drawings::chipOf<100>},
    {"wheel", drawings::wheel},
    {"wheel.base", drawings::wheelBase},
    {"wheel.pockets", drawings::wheelPockets},
    {"wheel.cone", drawings::wheelCone},
    {"wheel.ball", drawings::wheelBall},
    {"reel.strip", drawings::reelStrip},
    {"slotMachine", drawings::slotMachine},
    {"entrance", drawings::entrance},
    {"icon.payvhod", drawings::entranceIcon},
    {"cards", drawings::cards},
    {"dice", drawings::dice},
    {"doctor", drawings::doctor},
    {"icon.zdorov", drawings::doctorIcon},
    {"moreMenus", drawings::moreMenus},
    {"icon", &drawings::gameIcon},
    {"iconFullBleed", &drawings::gameIconFullBleed},
}};

}  // namespace

bool hasPicture(std::string_view name) {
    for (const Drawing& d : kDrawings)
        if (d.name == name) return true;
    return false;
}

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

QImage iconImage(int size, std::string_view drawing) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!paintPicture(painter, drawing, QRectF(0, 0, size, size))) return {};
    return image;
}

}  // namespace delovar::qt
