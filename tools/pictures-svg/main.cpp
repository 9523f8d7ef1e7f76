// delovar-pictures-svg OUT_DIR: writes the game's pictures for the browser
// edition, drawn by the desktop's own code: OUT_DIR/pictures/NAME.svg for
// every drawing a form names and every part the page moves itself, and the
// game's icon as OUT_DIR/icons/icon-SIZE.png (and icon-maskable-SIZE.png,
// filling the square to its corners). Run while building, not part of the game.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "qt/pictures/picture.h"
#include "tools/pictures-svg/pictures_to_write.h"
#include "tools/pictures-svg/svg_picture.h"

namespace {

using delovar::pictures_svg::PictureToWrite;

bool failed(const char* what, const QString& path) {
    std::fprintf(stderr, "delovar-pictures-svg: %s %s\n", what, qPrintable(path));
    return false;
}

bool writeSvg(const QDir& folder, const PictureToWrite& picture) {
    const QString path = folder.filePath(QString::fromStdString(picture.name) + ".svg");
    const auto svg = delovar::pictures_svg::svgPicture(picture.name, picture.size);
    if (!svg) return failed("no drawing for", path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*svg) != svg->size() || !file.flush())
        return failed("cannot write", path);
    return true;
}

bool writeIcon(const QDir& folder, std::string_view drawing, const QString& fileName, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const bool drawn = delovar::qt::paintPicture(painter, drawing, QRectF(0, 0, side, side));
    painter.end();
    const QString path = folder.filePath(fileName);
    if (!drawn) return failed("no drawing for", path);
    return image.save(path, "PNG") || failed("cannot write", path);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: delovar-pictures-svg OUT_DIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath("pictures") || !out.mkpath("icons")) return failed("cannot create folders in", out.path()), 1;
    const QDir pictures(out.filePath("pictures")), icons(out.filePath("icons"));

    bool written = true;
    for (const auto& list : {delovar::pictures_svg::picturesInForms(), delovar::pictures_svg::movingParts()})
        for (const PictureToWrite& picture : list) written = writeSvg(pictures, picture) && written;
    for (int side : {192, 512})
        written = writeIcon(icons, "icon", QStringLiteral("icon-%1.png").arg(side), side) && written;
    written = writeIcon(icons, "iconFullBleed", QStringLiteral("icon-maskable-512.png"), 512) && written;
    return written ? 0 : 1;
}
