#include "ui/qt/looks.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

#include "ui/qt/pictures/picture.h"

namespace delovar::qt {

QImage iconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintPicture(painter, "icon", QRectF(0, 0, size, size));
    return image;
}

QIcon gameIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

void applyLooks(QApplication& app) {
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
