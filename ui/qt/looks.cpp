/*
 * Turns named drawings into icon images and multi-size icons, and gives the whole application its
 * Fusion style and palette, its font and its window icon.
 */
#include "ui/qt/looks.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include "ui/qt/pictures/picture.h"

namespace delovar::qt {

QImage iconImage(int size, std::string_view drawing) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A drawing name that paintPicture does not know yields a null image rather than a transparent
    // one, so callers can tell an unknown name from a blank drawing.
    if (!paintPicture(painter, drawing, QRectF(0, 0, size, size))) return {};
    return image;
}

QIcon drawnIcon(std::string_view drawing) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = iconImage(size, drawing);
        // One failed size makes the whole icon null instead of leaving it with only some sizes.
        if (image.isNull()) return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void applyLooks(QApplication& app) {
    // QStyleFactory::create returns nullptr when Fusion is not available; the application then
    // keeps its default style and palette.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(kWindowFontPoints);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    app.setWindowIcon(gameIcon());
}

}  // namespace delovar::qt
