// The yardsticks of the start-up benchmark: a Qt program that shows one
// window of the game's main window's size and does nothing else; empty, or
// (built with WITH_A_LINE_OF_TEXT) showing one line of text, so that it pays
// what any program pays to lay out its first text: starting the font system.

#include <QApplication>
#include <QWidget>
#ifdef WITH_A_LINE_OF_TEXT
#include <QLabel>
#include <QVBoxLayout>
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Delovar"));
#ifdef WITH_A_LINE_OF_TEXT
    // The layout sizes the line, and so lays out its text, as the window shows.
    (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Деловар")));
#endif
    window.setFixedSize(11085 / 15, 8115 / 15);  // the main window's client area, 15 twips a pixel
    window.show();
    return QApplication::exec();
}
