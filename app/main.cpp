// Деловар: the game's program.

#include <QApplication>

#include "core/game.h"
#include "core/random.h"
#include "game/rules.h"
#include "ui/qt/font_warm_up.h"
#include "ui/qt/looks.h"
#include "ui/qt/qt_front_end.h"

int main(int argc, char** argv) {
    delovar::qt::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("delovar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Деловар"));
    QApplication::setDesktopFileName(QStringLiteral(DELOVAR_APP_ID));
    // Windows come and go between games; the program ends only when the game says so.
    QApplication::setQuitOnLastWindowClosed(false);
    delovar::qt::applyLooks(app);

    delovar::SeededRandom random;
    random.reseedFromClock();
    delovar::qt::QtFrontEnd frontEnd;
    delovar::Game game(frontEnd, random, delovar::makeRules());
    frontEnd.attach(game);
    frontEnd.onProgramEnded([] { QApplication::quit(); });

    fonts.finish();  // the name question lays out the first text
    game.startProgram();
    return game.ended() ? 0 : QApplication::exec();
}
