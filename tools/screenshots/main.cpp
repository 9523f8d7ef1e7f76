// delovar-screenshots [--zoom FACTOR] FOLDER: draws every window of the
// game offscreen, at the game's zoom FACTOR (1 by default), and writes it as
// FOLDER/<window>@1x.png and @2x.png, to look at the layout without a
// desktop. Not part of the game.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <array>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "play/play.h"
#include "qt/boxes.h"
#include "qt/casino_stage.h"
#include "qt/file_name_box.h"
#include "qt/looks.h"
#include "qt/qt_front_end.h"
#include "qt/zoom.h"

namespace {

using delovar::qt::FormWindow;

// The same prices on every run.
class SteadyRandom : public delovar::SeededRandom {
public:
    using SeededRandom::SeededRandom;
    void reseedFromClock() override {}
};

// Answers the game's questions itself, so that nothing waits for a player.
class AnsweringFrontEnd : public delovar::qt::QtFrontEnd {
public:
    explicit AnsweringFrontEnd(std::deque<std::string> answers) : answers_(std::move(answers)) {}
    void message(std::string_view, std::string_view) override {}
    bool question(std::string_view, std::string_view) override { return true; }
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view defaultAnswer) override {
        if (answers_.empty()) return std::string(defaultAnswer);
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

private:
    std::deque<std::string> answers_;
};

bool save(QWidget& window, const QString& folder, const QString& name) {
    window.ensurePolished();
    for (const int scale : {1, 2}) {
        QPixmap image(window.size() * scale);
        image.setDevicePixelRatio(scale);
        image.fill(window.palette().color(QPalette::Window));
        window.render(&image);
        const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, name).arg(scale);
        if (!image.save(path)) {
            std::fprintf(stderr, "delovar-screenshots: cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

// A window that only shows a model.
bool save(const delovar::WindowModel& model, const QString& folder, const QString& name) {
    FormWindow window(model.form(), FormWindow::Actions{});
    window.showModel(model);
    return save(window, folder, name);
}

// A message or input box as the game shows it: it takes its size when shown.
bool save(QDialog& box, const QString& folder, const QString& name) {
    box.show();
    const bool saved = save(static_cast<QWidget&>(box), folder, name);
    box.hide();
    return saved;
}

// Plays seasons of a game, as long as it lasts: each hires, buys or borrows
// a little, so that the journal has lines and marks to show.
void playSeasons(delovar::Game& game, int seasons) {
    const std::array<const char*, 6> steps = {"cmdmicrosoftp", "cmdraboci", "cmdoilp",
                                              "cmd10000p",     "cmdibmp",   "cmd1000vp"};
    for (int i = 0; i < seasons && game.mainOpen(); ++i) {
        game.click(delovar::kMainWindow, steps[static_cast<std::size_t>(i) % steps.size()]);
        game.click(delovar::kMainWindow, "cmdendturn");
        if (game.findWindow("et")) game.click("et", "cmdok");
    }
}

// The journal, each tab, and the records window, after two short games and
// a longer one.
bool saveJournal(delovar::Random& random, const QString& folder) {
    auto journal = std::make_shared<delovar::Journal>();
    AnsweringFrontEnd frontEnd({"Иван Петров", "30"});
    frontEnd.showJournal(journal);
    delovar::Game game(frontEnd, random, delovar::makeRules(nullptr, journal));
    frontEnd.attach(game);
    game.startProgram();
    for (const int seasons : {3, 6}) {
        game.click(delovar::kMainWindow, "cmdraboci");
        game.click(delovar::kMainWindow, "cmdbar");
        playSeasons(game, seasons);
        if (game.mainOpen()) game.click(delovar::kMainWindow, "cmdexit");
        game.click(delovar::kGameOverWindow, "cmdnew");
    }
    for (const char* control : {"cmdraboci", "cmdraboci", "cmdbar", "cmdvrach", "cmdzabegalovka"})
        game.click(delovar::kMainWindow, control);
    playSeasons(game, 28);
    game.click(delovar::kMainWindow, std::string(delovar::kJournalItem));
    frontEnd.refresh();
    FormWindow* window = frontEnd.window(delovar::kJournalWindow);
    auto* tabs = window ? window->findChild<QTabWidget*>() : nullptr;
    if (!tabs) {
        std::fputs("delovar-screenshots: the journal did not open\n", stderr);
        return false;
    }
    bool ok = true;
    const std::array<const char*, 4> names = {"journal-fortune", "journal-exchange", "journal-events",
                                              "journal-records"};
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        ok = save(*window, folder, QString::fromUtf8(names[static_cast<std::size_t>(tab)])) && ok;
    }
    // The game ends: the records window marks it.
    game.click(delovar::kMainWindow, std::string(delovar::kRecordsItem));
    if (game.mainOpen()) game.click(delovar::kMainWindow, "cmdexit");
    frontEnd.refresh();
    if (FormWindow* records = frontEnd.window(delovar::kRecordsWindow)) return save(*records, folder, "records") && ok;
    std::fputs("delovar-screenshots: the records window did not open\n", stderr);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    double zoom = 1;
    if (arguments.size() == 3 && arguments[0] == QStringLiteral("--zoom")) {
        zoom = arguments[1].toDouble();
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || zoom <= 0) {
        std::fputs("usage: delovar-screenshots [--zoom FACTOR] FOLDER\n", stderr);
        return 2;
    }
    const QString folder = arguments[0];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "delovar-screenshots: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    delovar::qt::setZoom(zoom);
    delovar::qt::applyLooks(app);

    // The main window of a game under way: a worker, a bar, a motorcycle and
    // a lawyer bought, one season over, and a hint in the hint line.
    SteadyRandom random(1999);
    AnsweringFrontEnd frontEnd({"Иван Петров", "30"});
    delovar::Game game(frontEnd, random, delovar::makeRules());
    frontEnd.attach(game);
    game.startProgram();
    for (const char* control : {"cmdraboci", "cmdbar", "cmdmotocikl", "cmdadvokat", "cmdendturn"})
        game.click(delovar::kMainWindow, control);
    game.click("et", "cmdok");
    game.hover(delovar::kMainWindow, "cmdendturn");
    frontEnd.refresh();
    bool ok = save(*frontEnd.window(delovar::kMainWindow), folder, QStringLiteral("Delovar"));

    // The same just after a save, with the notice in the hint line.
    frontEnd.notice("Игра сохранена в файл «/home/ivan/.local/share/delovar/saves/первая партия.kpx»");
    ok = save(*frontEnd.window(delovar::kMainWindow), folder, QStringLiteral("Delovar-saved")) && ok;

    // The same with the buttons that start hidden shown as well, and the menus opened.
    delovar::WindowModel everything = game.main();
    for (const auto& described : everything.form().controls()) everything[described.name].visible = true;
    ok = save(everything, folder, QStringLiteral("Delovar-all-controls")) && ok;
    for (const auto& described : everything.form().controls()) {
        if (described.kind != delovar::ControlKind::Menu) continue;
        QMenu* menu = frontEnd.window(delovar::kMainWindow)->menuAction(described.name)->menu();
        menu->adjustSize();
        ok = save(*menu, folder, QString::fromStdString("menu-" + described.name)) && ok;
    }

    // The casino during a visit, in a game started under the secret name
    // that brings a million: packages of 100, 30, 10 and 5 bought, a field
    // marked and the wheel spun, three fields marked for the next spin and
    // the slot machine played.
    AnsweringFrontEnd casinoFrontEnd({"%%%", "30"});
    delovar::Game casinoGame(casinoFrontEnd, random, delovar::makeRules());
    casinoFrontEnd.attach(casinoGame);
    casinoGame.startProgram();
    casinoGame.click(delovar::kMainWindow, "cmdkazino");
    casinoGame.click(delovar::kEntranceWindow, "cmdpay");
    using namespace std::string_view_literals;
    for (const std::string_view control :
         {"Command6"sv, "Command3"sv, "Command2"sv, "Command1"sv, "cmds2"sv, delovar::kSpinButton, "cmds3"sv, "cmds6"sv,
          "cmds11"sv, delovar::kPullHandle})
        casinoGame.click(delovar::kCasinoWindow, control);
    casinoFrontEnd.refresh();
    if (FormWindow* casino = casinoFrontEnd.window(delovar::kCasinoWindow)) {
        ok = save(*casino, folder, QStringLiteral("kazino-visit")) && ok;
    } else {
        std::fputs("delovar-screenshots: the casino did not open\n", stderr);
        ok = false;
    }

    for (const delovar::Form* form : delovar::forms::all()) {
        // The journal's windows are drawn below with a journal in them.
        if (form->name() == delovar::kMainWindow || form->name() == delovar::kJournalWindow ||
            form->name() == delovar::kRecordsWindow)
            continue;
        delovar::WindowModel model(*form);
        // The season results window is filled by the season's step; these
        // lines show the longest news line and its neighbours.
        if (form->name() == delovar::kResultsWindow) {
            model[delovar::resultsLine(0)].text =
                "Microsystem - Смерч, землетресение,уроган - все эти несчастья обрушились на эту компанию";
            model[delovar::resultsLine(1)].text = "Misumi - Похоже у этой компании неприятности";
            model[delovar::resultsLine(2)].text = "RussianOIL - Акции дешевеют";
        }
        ok = save(model, folder, QString::fromStdString(form->name())) && ok;
    }

    ok = saveJournal(random, folder) && ok;

    // The casino in motion: the wheel turning and the reels rolling, halfway, and the wheel stopped on 7.
    {
        const delovar::WindowModel model(*delovar::forms::byName(delovar::kCasinoWindow));
        FormWindow casino(model.form(), FormWindow::Actions{});
        casino.showModel(model);
        auto& stage = delovar::qt::CasinoStage::of(casino);
        stage.spinWheel(7);
        stage.rollReels({0, 1, 2});
        stage.setProgress(0.45);
        ok = save(casino, folder, QStringLiteral("kazino-moving")) && ok;
        stage.setProgress(1);
        ok = save(casino, folder, QStringLiteral("kazino-stopped")) && ok;
    }

    // The boxes: the two questions of a new game, and the longest refusal.
    ok = save(*delovar::qt::inputBox("Имя", "Введите имя", ""), folder, QStringLiteral("box-name")) && ok;
    ok = save(*delovar::qt::inputBox("Возраст", "Сколько вам лет?", "18"), folder, QStringLiteral("box-age")) && ok;
    ok = save(*delovar::qt::messageBox("Нельзя",
                                       "В имени есть знаки, которые игра не сможет сохранить. "
                                       "Используйте русские или латинские буквы, цифры и знаки препинания"),
              folder, QStringLiteral("box-message")) &&
         ok;
    // The save and load boxes, the load box with its list open.
    const QString saves = QStringLiteral("/home/ivan/.local/share/delovar/saves");
    delovar::qt::FileNameBox saving("SAVE", "Куда?", "диск:\\имя файла", {saves.toStdString(), {}, true});
    ok = save(saving, folder, QStringLiteral("box-save")) && ok;
    delovar::qt::FileNameBox loading("SAVE", "Откуда?", "диск:\\имя файла",
                                     {saves.toStdString(), {"вторая", "первая партия", "~/Игры/старая"}, false});
    ok = save(loading, folder, QStringLiteral("box-load")) && ok;
    return ok ? 0 : 1;
}
