// Every window as its form describes it: names, kinds, captions, places in
// pixels (15 twips to the pixel), and captions that show whole.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "forms/forms.h"
#include "forms/names.h"
#include "qt/control_widgets.h"
#include "qt/looks.h"
#include "qt/pictures/window_icon.h"
#include "qt/zoom.h"
#include "tests/qt/session.h"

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

    Shown show(const Form& form) {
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
        setZoom(1);
        applyZoomToFont();
    }

    void everyControlIsTheFormsControl_data() {
        QTest::addColumn<QString>("window");
        for (const Form* form : forms::all())
            QTest::newRow(form->name().c_str()) << QString::fromStdString(form->name());
    }
    void everyControlIsTheFormsControl() {
        QFETCH(QString, window);
        const Form& form = *forms::byName(window.toStdString());
        const Shown shown = show(form);
        QVERIFY(shown.window);
        QCOMPARE(shown.window->objectName(), window);
        QCOMPARE(shown.window->windowTitle(), QString::fromStdString(form.caption()));

        for (const FormControl& described : form.controls()) {
            const QString name = QString::fromStdString(described.name);
            const QString caption = QString::fromStdString(described.caption).replace("\r\n", "\n");
            if (described.kind == ControlKind::Menu || described.kind == ControlKind::MenuItem) {
                // A menu is in the window's menu bar, an item in its menu.
                QAction* action = shown.window->menuAction(described.name);
                QVERIFY2(action && action->objectName() == name, qPrintable(name));
                QCOMPARE(action->text(), caption);
                QWidget* holder = described.kind == ControlKind::Menu
                                      ? static_cast<QWidget*>(shown.window->menuBar())
                                      : shown.window->menuAction(described.frame)->menu();
                QVERIFY2(holder && holder->actions().contains(action), qPrintable(name));
                continue;
            }
            auto* widget = shown.window->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            // Controls of the window itself lie in its client area, below any menu bar.
            const QWidget* holder =
                described.frame.empty() ? shown.window->client() : shown.window->control(described.frame);
            QCOMPARE(widget->parentWidget(), holder);
            if (described.kind != ControlKind::Line) QCOMPARE(widget->geometry(), pixels(described.place));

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
                case ControlKind::Menu:
                case ControlKind::MenuItem:
                    break;
            }
        }
    }

    // The client area has the form's size; the menu bar adds its own height above it.
    void mainWindowIsFixedAndPlaced() {
        FormWindow* main = session_->main();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral("Деловар 2.5"));
        QCOMPARE(main->client()->size(), QSize(739, 541));  // 11085 × 8115 twips
        const int bar = main->menuBar()->height();
        QVERIFY(bar >= QFontMetrics(main->menuBar()->font()).height());
        QCOMPARE(main->client()->pos(), QPoint(0, bar));
        QCOMPARE(main->size(), QSize(739, 541 + bar));
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QCOMPARE(main->pos(), QPoint(32, 28));  // 480, 420 twips
        QVERIFY(!main->windowIcon().isNull());
        QCOMPARE(main->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // The window system is told the icon's sizes, and at those and any other
    // it gets the game's drawing pixel for pixel, whether drawn as the game
    // was built or drawn now.
    void windowIconIsTheDrawingAtEverySize() {
        const QIcon icon = QApplication::windowIcon();
        QList<QSize> told;
        for (const int side : kWindowIconSides) told.append(QSize(side, side));
        QCOMPARE(icon.availableSizes(), told);
        for (const int side : {16, 20, 24, 32, 48, 64, 128}) {
            const QImage shown = icon.pixmap(QSize(side, side)).toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), iconImage(side));
        }
    }

    void threeButtonsStartHidden() {
        const QStringList hidden = {"cmdup", "cmdhospital", "cmdzdorovie"};
        for (const FormControl& described : forms::mainWindow().controls()) {
            const QString name = QString::fromStdString(described.name);
            if (QAction* menu = session_->main()->menuAction(described.name)) {
                QVERIFY2(menu->isVisible(), qPrintable(name));
                continue;
            }
            QCOMPARE(session_->main()->control(described.name)->isVisible(), !hidden.contains(name));
        }
    }

    // Each caption fits its box in the font it is drawn with, and no control
    // covers another (a check box touches its button by 15 twips, as placed),
    // at every zoom: a window laid out again at a zoom keeps its layout whole.
    void captionsShowWholeAndNothingOverlaps_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("zoom");
        for (const double zoom : {1.0, 0.75, 1.5, 3.0})
            for (const Form* form : forms::all())
                QTest::addRow("%s at %d%%", form->name().c_str(), qRound(zoom * 100))
                    << QString::fromStdString(form->name()) << zoom;
    }
    void captionsShowWholeAndNothingOverlaps() {
        QFETCH(QString, window);
        QFETCH(double, zoom);
        const Form& form = *forms::byName(window.toStdString());
        // Hidden controls are drawn too when they appear.
        WindowModel model(form);
        for (const FormControl& described : form.controls()) model[described.name].visible = true;
        FormWindow shown(form, FormWindow::Actions{});
        shown.showModel(model);
        setZoom(zoom);
        applyZoomToFont();
        shown.applyZoom();
        const QSize client = shown.client()->size();
        QVERIFY(qAbs(client.width() - form.width() * zoom / 15) <= 1 &&
                qAbs(client.height() - form.height() * zoom / 15) <= 1);
        if (form.style() != FrameStyle::Sizable) QCOMPARE(shown.minimumSize(), shown.maximumSize());

        for (const FormControl& described : form.controls()) {
            QWidget* widget = shown.control(described.name);
            const QString text = QString::fromStdString(described.caption).replace("\r\n", "\n");
            if (text.isEmpty()) continue;  // the spin button and the handle: nothing to read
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
            QVERIFY2(font.pointSizeF() >= 6 * zoom - 0.01, qPrintable(text));
        }

        const auto& controls = form.controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const FormControl& a = controls[i];
                const FormControl& b = controls[j];
                if (a.frame != b.frame || a.kind == ControlKind::Frame || b.kind == ControlKind::Frame) continue;
                // Drawings are what other controls lie on (the spin button in the
                // wheel's hub, the reel faces in the machine), lines run up to the
                // boxes they join, and borderless lines of text may share an edge.
                const auto drawing = [](const FormControl& c) {
                    return c.kind == ControlKind::Picture || c.kind == ControlKind::Line;
                };
                if (drawing(a) || drawing(b) || (a.faceColour && b.faceColour)) continue;
                if (!shown.control(a.name) || !shown.control(b.name)) continue;  // menus lie in the menu bar
                const QRect common = shown.control(a.name)->geometry() & shown.control(b.name)->geometry();
                QVERIFY2(common.isEmpty() || std::min(common.width(), common.height()) <= qCeil(zoom),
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
