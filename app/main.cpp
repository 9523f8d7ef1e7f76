// Деловар: the game's program.

#include <QApplication>

#include "core/game.h"
#include "core/random.h"
#include "game/rules.h"
#include "ui/qt/boxes.h"
#include "ui/qt/casino_motion.h"
#include "ui/qt/font_warm_up.h"
#include "ui/qt/looks.h"
#include "ui/qt/qt_front_end.h"
#include "ui/qt/translations.h"
#include "ui/qt/view_settings.h"

int main(int argc, char** argv) {
    delovar::qt::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("delovar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Деловар"));
    QApplication::setDesktopFileName(QStringLiteral(DELOVAR_APP_ID));
    // Windows come and go between games; the program ends only when the game says so.
    QApplication::setQuitOnLastWindowClosed(false);
    delovar::qt::installQtTranslations(app);
    delovar::qt::ViewSettings settings(delovar::qt::ViewSettings::playersFile());
    delovar::qt::applyLooks(app);

    delovar::SeededRandom seeded;
    seeded.reseedFromClock();
    delovar::qt::WatchedRandom random(seeded);
    delovar::qt::QtFrontEnd frontEnd;
    delovar::Game game(frontEnd, random, delovar::makeRules());
    frontEnd.attach(game);
    frontEnd.watchDraws(random);
    frontEnd.remember(settings);
    frontEnd.onProgramEnded([] { QApplication::quit(); });

    fonts.finish();  // the name question lays out the first text
    if (!settings.setAside().isEmpty())
        delovar::qt::messageBox(QStringLiteral("Настройки окон"),
                                QStringLiteral("Файл с настройками окон не читается; он отложен как %1, "
                                               "а окна открываются как в первый раз.")
                                    .arg(settings.setAside()))
            ->exec();
    game.startProgram();
    return game.ended() ? 0 : QApplication::exec();
}
