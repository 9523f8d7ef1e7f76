// Writes the game's icon as a PNG for the desktop to show: render_icon SIZE FILE.

#include <QImage>
#include <cstdio>
#include <string>

#include "ui/qt/looks.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: render_icon SIZE FILE\n", stderr);
        return 2;
    }
    const int size = std::stoi(argv[1]);
    if (!delovar::qt::iconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
