// Qt's Russian translations come when first needed, and not before: each
// case runs in a process of its own (see CMakeLists.txt), since once read
// they stay.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "forms/forms.h"
#include "qt/boxes.h"
#include "qt/file_name_box.h"
#include "qt/form_window.h"
#include "qt/journal_views.h"
#include "qt/translations.h"
#include "session.h"

namespace delovar::qt::testing {
namespace {

// What the start shows in Qt's widgets: the input, message and question
// boxes' buttons and labels, and the main window's menus with their keys as
// the menus show them, and the journal's and records' windows.
QStringList textsOfTheStart() {
    QStringList texts;
    const auto textsIn = [&texts](QWidget& window) {
        window.show();
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) texts << button->text();
        for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
        for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        for (const QAction* action : window.findChildren<QAction*>())
            texts << action->text() + '\t' + action->shortcut().toString(QKeySequence::NativeText);
    };
    textsIn(*inputBox(QStringLiteral("Деловар"), QStringLiteral("Как вас зовут?"), QStringLiteral("Иван")));
    textsIn(*messageBox(QStringLiteral("Деловар"), QStringLiteral("Сезон окончен.")));
    textsIn(*questionBox(QStringLiteral("Новая игра"), QStringLiteral("Начать новую игру?")));
    FormWindow main(forms::mainWindow(), {});
    textsIn(main);
    JournalView journal;
    textsIn(journal);
    return texts;
}

// The texts of the popup menu open now, which then closes.
QStringList closePopup() {
    QStringList texts;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        menu->close();
    }
    return texts;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { installQtTranslationsOnDemand(*QCoreApplication::instance()); }

    // The boxes, menus and windows of the start read the same before Qt's
    // translations are read and after, so the start need not read them.
    void theStartNeedsNone() {
        const QStringList before = textsOfTheStart();
        QVERIFY(before.contains(QStringLiteral("OK")));
        QVERIFY(!qtTranslationsRead());
        QVERIFY(needQtTranslations());
        QCOMPARE(textsOfTheStart(), before);
    }

    // The file dialog that the save box's button opens speaks Russian.
    void theFileDialogBringsThem() {
        FileNameBox box(QStringLiteral("Сохранение"), QStringLiteral("Имя игры:"), QStringLiteral("игра"),
                        FileChoice{QDir::tempPath().toStdString(), {}, true});
        box.show();
        QVERIFY(!qtTranslationsRead());
        QString cancel;
        QTimer::singleShot(0, [&cancel] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                cancel = buttons->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        });
        box.browseButton()->click();
        QVERIFY(qtTranslationsRead());
        QCOMPARE(cancel, QStringLiteral("Отмена"));
    }

    // A text's context menu is in Russian from the first; and the question
    // box open meanwhile keeps its "Да" and "Нет".
    void aContextMenuBringsThem() {
        const auto question = questionBox(QStringLiteral("Новая игра"), QStringLiteral("Начать новую игру?"));
        question->show();
        QLineEdit text;
        text.show();
        QVERIFY(!qtTranslationsRead());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), text.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&text, &event);
        QVERIFY(qtTranslationsRead());
        const QStringList items = closePopup();
        QVERIFY2(!items.isEmpty() && items.first().startsWith(QStringLiteral("&Отменить")),
                 qPrintable(items.join('|')));

        Session::settle();
        QCOMPARE(question->button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
        QCOMPARE(question->button(QMessageBox::No)->text(), QStringLiteral("Нет"));
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::TranslationsTest)
#include "translations_test.moc"
