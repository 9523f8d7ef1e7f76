// Деловар: the game's program.

#include <QApplication>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "play/play.h"
#include "qt/boxes.h"
#include "qt/data_location.h"
#include "qt/font_warm_up.h"
#include "qt/keeping_thread.h"
#include "qt/looks.h"
#include "qt/qt_front_end.h"
#include "qt/translations.h"
#include "qt/view_settings.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One heap for every thread: what reading the font configuration on the
    // warm-up thread leaves free serves the main thread afterwards, rather
    // than staying in a heap of that thread's own.
    mallopt(M_ARENA_MAX, 1);
#endif
    delovar::qt::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("delovar"));
    QApplication::setApplicationDisplayName(QStringLiteral("Деловар"));
    QApplication::setDesktopFileName(QStringLiteral(DELOVAR_APP_ID));
    // Windows come and go between games; the program ends only when the game says so.
    QApplication::setQuitOnLastWindowClosed(false);
    delovar::qt::installQtTranslationsOnDemand(app);
    delovar::qt::ViewSettings settings(delovar::qt::ViewSettings::playersFile());
    delovar::qt::applyLooks(app);

    // The player's data: the kept game and saves/. Without it the game plays
    // on, but closing it loses it, and the player is told so.
    std::unique_ptr<delovar::DataFolder> data;
    auto opened = delovar::DataFolder::open(delovar::qt::playerDataFolder().toStdString());
    fonts.finish();  // a box or the name question lays out the first text
    if (const auto* why = std::get_if<std::string>(&opened))
        delovar::qt::messageBox(
            QStringLiteral("Игра не сохраняется"),
            QStringLiteral("Папка данных игры недоступна: %1. Игра не сохранится при закрытии окна; "
                           "сохраняйте её кнопкой Save.")
                .arg(QString::fromStdString(*why)))
            ->exec();
    else
        data = std::move(std::get<std::unique_ptr<delovar::DataFolder>>(opened));

    if (!settings.setAside().isEmpty())
        delovar::qt::messageBox(QStringLiteral("Настройки окон"),
                                QStringLiteral("Файл с настройками окон не читается; он отложен как %1, "
                                               "а окна открываются как в первый раз.")
                                    .arg(settings.setAside()))
            ->exec();

    delovar::SeededRandom seeded;
    seeded.reseedFromClock();
    // The game is kept on a thread of its own: a click never waits for the disk.
    std::optional<delovar::qt::KeepingThread> storage;
    if (data) storage.emplace(*data);
    delovar::qt::QtFrontEnd frontEnd;
    auto journal = std::make_shared<delovar::Journal>();
    frontEnd.showJournal(journal);
    delovar::Game game(frontEnd, seeded, delovar::makeRules(storage ? &*storage : nullptr, journal));
    frontEnd.attach(game);
    frontEnd.remember(settings);
    frontEnd.onProgramEnded([] { QApplication::quit(); });

    game.startProgram();
    return game.ended() ? 0 : QApplication::exec();
}
