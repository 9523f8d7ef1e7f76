// Writes the game's icon for the desktop's icon theme, drawn by the same code
// as the windows' icon:
//   delovar-render-icon NAME FOLDER SIZE...
// gives FOLDER/scalable/apps/NAME.svg and FOLDER/<SIZE>x<SIZE>/apps/NAME.png
// for every SIZE.

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

#include "qt/looks.h"
#include "qt/pictures/picture.h"

namespace {

// The side of the SVG's canvas; the drawing scales, so it only sets the
// size a viewer starts from.
constexpr int kSvgSide = 256;

// FOLDER/THEMEFOLDER/apps/NAME.SUFFIX, with its folder made; empty when the
// folder cannot be.
QString iconFile(const QString& folder, const QString& themeFolder, const QString& name, const QString& suffix) {
    const QString apps = folder + "/" + themeFolder + "/apps";
    if (QDir().mkpath(apps)) return apps + "/" + name + "." + suffix;
    std::fprintf(stderr, "delovar-render-icon: cannot create %s\n", qPrintable(apps));
    return {};
}

bool cannotWrite(const QString& path) {
    std::fprintf(stderr, "delovar-render-icon: cannot write %s\n", qPrintable(path));
    return false;
}

bool writePng(const QString& folder, const QString& name, int size) {
    const QString path = iconFile(folder, QStringLiteral("%1x%1").arg(size), name, "png");
    if (path.isEmpty()) return false;
    return delovar::qt::iconImage(size).save(path, "PNG") || cannotWrite(path);
}

bool writeSvg(const QString& folder, const QString& name) {
    const QString path = iconFile(folder, "scalable", name, "svg");
    if (path.isEmpty()) return false;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setResolution(96);  // CSS pixels, so the canvas is kSvgSide pixels wide
    svg.setTitle(QStringLiteral("Деловар"));
    svg.setDescription(QStringLiteral("A gold coin and a rising bar chart on a banker's green"));
    // The icon has no text, but every group of the SVG carries the painter's
    // font, and one left unset is written with a size of -1.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QPainter painter;
    // QSvgGenerator opens its file only when painting begins.
    if (painter.begin(&svg)) {
        painter.setFont(font);
        const bool drawn = delovar::qt::paintPicture(painter, "icon", QRectF(0, 0, kSvgSide, kSvgSide));
        if (painter.end() && drawn) return true;
    }
    return cannotWrite(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: delovar-render-icon NAME FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (!writeSvg(folder, name)) return 1;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "delovar-render-icon: not a size: %s\n", argv[i]);
            return 2;
        }
        if (!writePng(folder, name, size)) return 1;
    }
    return 0;
}
