// What a screen reader learns of each kind of control (its name and its
// value), the tooltips that explain where the hint line says nothing, the
// roulette fields' numbers, and Qt's own buttons speaking Russian.

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "forms/forms.h"
#include "qt/looks.h"
#include "qt/translations.h"
#include "tests/qt/session.h"

namespace delovar::qt::testing {
namespace {

QAccessibleInterface* reader(QWidget* widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    if (!found) qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return found;
}

QString name(QWidget* widget) { return reader(widget)->text(QAccessible::Name); }
QString value(QWidget* widget) { return reader(widget)->text(QAccessible::Value); }

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { Session::settle(); }

    // Every control of every window has a name to be read by.
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("window");
        for (const Form* form : forms::all())
            QTest::newRow(form->name().c_str()) << QString::fromStdString(form->name());
    }
    void everyControlHasAName() {
        QFETCH(QString, window);
        const Form& form = *forms::byName(window.toStdString());
        FormWindow shown(form, FormWindow::Actions{});
        shown.showModel(WindowModel(form));
        QCOMPARE(name(&shown), QString::fromStdString(form.caption()));
        for (const FormControl& described : form.controls()) {
            QWidget* widget = shown.control(described.name);
            if (!widget || described.kind == ControlKind::Line) continue;  // menus are read in their menus
            QVERIFY2(!name(widget).trimmed().isEmpty(), described.name.c_str());
        }
    }

    // Each kind of control: its name, its role, and its value where it has one.
    void eachKindReadsItsNameAndValue() {
        Session s;
        FormWindow* main = s.main();
        QCOMPARE(name(main->control("cmdbar")), QStringLiteral("Бар"));
        QCOMPARE(reader(main->control("cmdbar"))->role(), QAccessible::Button);
        QCOMPARE(reader(main->control("cmdbar"))->text(QAccessible::Description), QStringLiteral("Купить бар"));
        // A button whose caption is no word is named by what it does.
        QCOMPARE(name(main->control("cmd1000m")), QStringLiteral("Вернуть банку 1000 из ссуды"));
        QCOMPARE(name(main->control("cmdmicrosoftm")), QStringLiteral("Продать 1 процент акций компании Microsoft"));
        QCOMPARE(name(main->control("cmd1000p")), QStringLiteral("1000"));
        // A screen reader presses a button as a click does.
        reader(main->control("cmdraboci"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(s.game.state().workers, 1);
        QCOMPARE(reader(main->control("cmd1000p"))->text(QAccessible::Description), QStringLiteral("Взять ссуду 1000"));

        // A check box: its hint names it, its tick is its state.
        QWidget* box = main->control("chkbar");
        QCOMPARE(name(box), QStringLiteral("Продать бар (если есть)"));
        QCOMPARE(reader(box)->role(), QAccessible::CheckBox);
        QVERIFY(reader(box)->state().checkable && !reader(box)->state().checked);
        s.click(kMainWindow, "chkbar");
        QVERIFY(reader(box)->state().checked);

        // A text box: the label beside it names it, or its hint, or its tooltip; its text is its value.
        QWidget* cash = main->control("txtnalichnie");
        QCOMPARE(name(cash), QStringLiteral("Наличные"));
        QCOMPARE(value(cash), QString::number(s.game.state().cash));  // less the worker hired
        QCOMPARE(reader(cash)->role(), QAccessible::EditableText);
        QVERIFY(reader(cash)->state().readOnly);
        QAccessibleTextInterface* text = reader(cash)->textInterface();
        QVERIFY(text);
        s.click(kMainWindow, "cmd10000vp");
        QCOMPARE(value(cash), QString::number(s.game.state().cash));
        QCOMPARE(text->characterCount(), 5);
        QCOMPARE(text->text(0, 2), value(cash).left(2));
        QCOMPARE(name(main->control("txthelp")), QStringLiteral("Здесь пояснение к тому, над чем стоит мышь"));
        QCOMPARE(name(main->control("txtcenabara")), QStringLiteral("Бар: цена в этом сезоне"));
        QCOMPARE(value(main->control("txtcenabara")), QString::fromStdString(s.game.main()["txtcenabara"].text));
        QCOMPARE(name(main->control("txtpribm")), QStringLiteral("IBM: ваша доля акций, в процентах"));
        QCOMPARE(value(main->control("txtpribm")), QStringLiteral("0"));

        // Labels and frames by their captions.
        QCOMPARE(name(main->control("lblnalichnie")), QStringLiteral("Наличные"));
        QCOMPARE(name(main->control("frmbank")), QStringLiteral("Банк"));

        // The rules: a long text, read as a whole; the season's lines by their window.
        s.click(kMainWindow, "vmdhelp2");
        QCOMPARE(value(s.window("help2")->control("Text1")),
                 QString::fromStdString(std::string(forms::rulesText())).replace("\r\n", "\n"));
        s.click("help2", "cmdexit");
        s.click(kMainWindow, "cmdendturn");
        QCOMPARE(name(s.window("et")->control("t(0)")), QStringLiteral("Итоги сезона:"));
        QCOMPARE(value(s.window("et")->control("t(0)")), QString::fromStdString(s.game.window("et")["t(0)"].text));
    }

    // Pictures are graphics named by what they show; the reels by their faces.
    void picturesAreNamedByWhatTheyShow() {
        const Form& form = forms::casino();
        FormWindow casino(form, FormWindow::Actions{});
        QCOMPARE(reader(casino.control("Image9"))->role(), QAccessible::Graphic);
        QCOMPARE(name(casino.control("Image9")), QString::fromStdString(form.find("Image9")->tip));
        QCOMPARE(name(casino.control("picul2")), QStringLiteral("Улыбка"));
        QCOMPARE(name(casino.control("picbad3")), QStringLiteral("Грустное лицо"));
        QCOMPARE(name(casino.control("txtnal")), QStringLiteral("Денег:"));
        QCOMPARE(name(casino.control("txt50call")), QStringLiteral("Пакетов по 50 фишек"));
        QCOMPARE(name(casino.control("cmdgo")), QStringLiteral("Крутить рулетку"));
    }

    // Tooltips explain what the hint line does not, and leave the hint line as it was.
    void tooltipsWhereTheHintLineSaysNothing() {
        Session s;
        for (const char* control : {"cmdnew", "vmdhelp2", "cmd1p", "cmd1m", "cmd10000000vp", "cmd10000000vm",
                                    "txtcenabara", "txtcenarabochego", "txtcenacastle"})
            QVERIFY2(!s.main()->control(control)->toolTip().isEmpty(), control);
        QCOMPARE(s.main()->control("cmdnew")->toolTip(), QStringLiteral("Начать новую игру"));
        QTest::mouseMove(s.main()->control("cmdendturn"));
        QTest::mouseMove(s.main()->control("cmdnew"));
        QTest::mouseMove(s.main()->control("cmd1m"));
        QCOMPARE(s.hintLine(), QStringLiteral("Завершить текущий сезон (турн)"));
        QTest::mouseMove(s.main()->control("vmdhelp2"));
        QCOMPARE(s.hintLine(), QStringLiteral("HELP"));

        FormWindow casino(forms::casino(), FormWindow::Actions{});
        QStringList explained = {"Image9", "cmdgo", "Image10", "cmdgoloh", "txtcall"};
        for (int field = 1; field <= 12; ++field) explained << QStringLiteral("cmds%1").arg(field);
        for (const char* row :
             {"Image7", "Command1", "txt5call", "txt5cs", "Image6", "Command6", "txt100call", "txt100cs"})
            explained << row;
        for (const QString& control : explained)
            QVERIFY2(!casino.control(control.toStdString())->toolTip().isEmpty(), qPrintable(control));
        QCOMPARE(casino.control("cmds7")->toolTip(), QStringLiteral("Поставить 10 фишек на поле 7"));
        QCOMPARE(casino.control("Command6")->toolTip(), QStringLiteral("Купить пакет из 100 фишек за 300000$"));
    }

    // Each roulette field carries its number, small, in its own cell beside its "+".
    void rouletteFieldsCarryTheirNumbers() {
        FormWindow casino(forms::casino(), FormWindow::Actions{});
        const QFont window = windowFont();
        for (int field = 1; field <= 12; ++field) {
            auto* number = qobject_cast<QLabel*>(casino.control("lblpole" + std::to_string(field)));
            QVERIFY(number);
            QCOMPARE(number->text(), QString::number(field));
            QVERIFY(number->font().pointSizeF() < window.pointSizeF());
            // The cell: 840 × 720 twips, four to a row, from 4320, 0.
            const QRect cell(qRound((4320 + 840 * ((field - 1) % 4)) / 15.0), qRound(720 * ((field - 1) / 4) / 15.0),
                             56, 48);
            QVERIFY2(cell.contains(number->geometry()), qPrintable(number->objectName()));
            QVERIFY(!number->geometry().intersects(casino.control("cmds" + std::to_string(field))->geometry()));
        }
    }

    // Qt's own buttons and dialogs read Russian once its translations are in.
    void qtsOwnButtonsSpeakRussian() {
        installQtTranslationsOnDemand(*QCoreApplication::instance());
        QVERIFY(needQtTranslations());
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Close);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
        QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Открыть"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QCOMPARE(buttons.button(QDialogButtonBox::Close)->text(), QStringLiteral("Закрыть"));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::AccessibilityTest)
#include "accessibility_test.moc"
