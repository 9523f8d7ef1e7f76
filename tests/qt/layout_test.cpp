// Every window as its form describes it: names, kinds, captions, places in
// pixels (15 twips to the pixel), and captions that show whole.

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/qt/session.h"
#include "ui/forms/forms.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/looks.h"

namespace delovar::qt::testing {
namespace {

int px(int twips) { return qRound(twips / 15.0); }

QRect pixels(const Rect& r) {
    return QRect(QPoint(px(r.left), px(r.top)), QPoint(px(r.left + r.width) - 1, px(r.top + r.height) - 1));
}

// The window as the game shows it: the main window from a running game,
// every other one fresh from its form.
struct Shown {
    std::unique_ptr<FormWindow> own;
    FormWindow* window = nullptr;
};

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

    Session* session_ = nullptr;

    Shown show(const FormSpec& form) {
        Shown shown;
        if (form.name() == kMainWindow) {
            shown.window = session_->main();
        } else {
            shown.own = std::make_unique<FormWindow>(form, FormWindow::Actions{});
            shown.own->showModel(WindowModel(form));
            shown.own->show();
            shown.window = shown.own.get();
        }
        return shown;
    }

private slots:
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }
    void init() { session_ = new Session; }
    void cleanup() {
        delete session_;
        session_ = nullptr;
    }

    void everyControlIsTheFormsControl_data() {
        QTest::addColumn<QString>("window");
        for (const FormSpec* form : forms::all())
            QTest::newRow(form->name().c_str()) << QString::fromStdString(form->name());
    }
    void everyControlIsTheFormsControl() {
        QFETCH(QString, window);
        const FormSpec& form = *forms::byName(window.toStdString());
        const Shown shown = show(form);
        QVERIFY(shown.window);
        QCOMPARE(shown.window->objectName(), window);
        QCOMPARE(shown.window->windowTitle(), QString::fromStdString(form.caption()));

        for (const ControlSpec& described : form.controls()) {
            const QString name = QString::fromStdString(described.name);
            auto* widget = shown.window->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            const QString holder = described.frame.empty() ? window : QString::fromStdString(described.frame);
            QCOMPARE(widget->parentWidget()->objectName(), holder);
            if (described.kind != ControlKind::Line) QCOMPARE(widget->geometry(), pixels(described.place));

            const QString caption = QString::fromStdString(described.caption).replace("\r\n", "\n");
            switch (described.kind) {
                case ControlKind::Button: {
                    auto* button = qobject_cast<QPushButton*>(widget);
                    QVERIFY2(button, qPrintable(name));
                    QCOMPARE(button->text(), caption);
                    break;
                }
                case ControlKind::CheckBox: {
                    auto* box = qobject_cast<QCheckBox*>(widget);
                    QVERIFY2(box, qPrintable(name));
                    QVERIFY(box->text().isEmpty());
                    break;
                }
                case ControlKind::TextBox:
                    if (described.multiLine) {
                        auto* box = qobject_cast<QPlainTextEdit*>(widget);
                        QVERIFY2(box && box->isReadOnly(), qPrintable(name));
                    } else {
                        QVERIFY2(qobject_cast<TextBox*>(widget), qPrintable(name));
                    }
                    break;
                case ControlKind::Label: {
                    auto* label = qobject_cast<QLabel*>(widget);
                    QVERIFY2(label, qPrintable(name));
                    QCOMPARE(label->text(), caption);
                    break;
                }
                case ControlKind::Frame: {
                    auto* frame = qobject_cast<QGroupBox*>(widget);
                    QVERIFY2(frame, qPrintable(name));
                    QCOMPARE(frame->title(), caption);
                    break;
                }
                case ControlKind::Picture:
                case ControlKind::Line:
                    break;
            }
        }
    }

    void mainWindowIsFixedAndPlaced() {
        FormWindow* main = session_->main();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Деловар 2.5"));
        QCOMPARE(main->size(), QSize(739, 541));  // 11085 × 8115 twips
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QCOMPARE(main->pos(), QPoint(32, 28));  // 480, 420 twips
        QVERIFY(!main->windowIcon().isNull());
        QCOMPARE(main->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    void threeButtonsStartHidden() {
        const QStringList hidden = {"cmdup", "cmdhospital", "cmdzdorovie"};
        for (const ControlSpec& described : forms::mainWindow().controls()) {
            const QString name = QString::fromStdString(described.name);
            QCOMPARE(session_->main()->control(described.name)->isVisible(), !hidden.contains(name));
        }
    }

    // Each caption fits its box in the font it is drawn with, and no control
    // covers another (a check box touches its button by one pixel, as placed).
    void captionsShowWholeAndNothingOverlaps_data() { everyControlIsTheFormsControl_data(); }
    void captionsShowWholeAndNothingOverlaps() {
        QFETCH(QString, window);
        const FormSpec& form = *forms::byName(window.toStdString());
        // Hidden controls are drawn too when they appear.
        WindowModel model(form);
        for (const ControlSpec& described : form.controls()) model[described.name].visible = true;
        FormWindow shown(form, FormWindow::Actions{});
        shown.showModel(model);

        for (const ControlSpec& described : form.controls()) {
            QWidget* widget = shown.control(described.name);
            const QString text = QString::fromStdString(described.caption).replace("\r\n", "\n");
            QRectF box;
            QFont font;
            int flags = 0;
            if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
                box = button->captionBox();
                font = button->captionLayout().font;
                flags = button->captionLayout().flags;
            } else if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
                box = label->contentsRect();
                font = label->font();
                flags = label->captionFlags();
            } else {
                continue;
            }
            const QRectF needed = QFontMetricsF(font).boundingRect(box, flags, text);
            QVERIFY2(needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5, qPrintable(text));
            QVERIFY2(font.pointSizeF() >= 6, qPrintable(text));
        }

        const auto& controls = form.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlSpec& a = controls[i];
                const ControlSpec& b = controls[j];
                if (a.frame != b.frame || a.kind == ControlKind::Frame || b.kind == ControlKind::Frame) continue;
                // Drawings are what other controls lie on (the spin button in the
                // wheel's hub, the reel faces in the machine), lines run up to the
                // boxes they join, and borderless lines of text may share an edge.
                const auto drawing = [](const ControlSpec& c) {
                    return c.kind == ControlKind::Picture || c.kind == ControlKind::Line;
                };
                if (drawing(a) || drawing(b) || (a.faceColour && b.faceColour)) continue;
                const QRect common = shown.control(a.name)->geometry() & shown.control(b.name)->geometry();
                QVERIFY2(common.isEmpty() || std::min(common.width(), common.height()) <= 1,
                         qPrintable(QString::fromStdString(a.name + " and " + b.name)));
            }
        }
    }

    void longCaptionsWrapWhereTheButtonIsTall() {
        auto* button = dynamic_cast<CaptionButton*>(session_->main()->control("cmdobshestvo"));
        QVERIFY(button);
        QVERIFY(button->captionLayout().flags & Qt::TextWordWrap);
        const QFontMetricsF metrics(button->captionLayout().font);
        const QRectF lines = metrics.boundingRect(button->captionBox(), button->captionLayout().flags, button->text());
        QVERIFY(lines.height() >= 2 * metrics.lineSpacing() - 1);
        QCOMPARE(button->captionLayout().font.pointSizeF(), kWindowFontPoints);
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::LayoutTest)
#include "layout_test.moc"
