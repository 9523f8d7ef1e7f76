// The yardstick of the start-up benchmark: a Qt program that shows one
// empty window of the game's main window's size and does nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Delovar"));
    window.setFixedSize(11085 / 15, 8115 / 15);  // the main window's client area, 15 twips a pixel
    window.show();
    return QApplication::exec();
}
