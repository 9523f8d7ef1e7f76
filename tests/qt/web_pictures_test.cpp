// The browser edition's pictures, as delovar-pictures-svg wrote them into the
// folder DELOVAR_WEB_PICTURES names: every drawing a form names is there, and
// each SVG looks like the desktop's own drawing of it at the size it is shown.
// A picture that differs is written beside the desktop's, as PNG, to look at.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "forms/forms.h"
#include "qt/pictures/picture.h"

namespace delovar::qt::testing {
namespace {

constexpr int kTwipsPerPixel = 15;

QDir written() { return QDir(QString::fromLocal8Bit(qgetenv("DELOVAR_WEB_PICTURES"))); }

QString svgFile(const QString& drawing) { return written().filePath("pictures/" + drawing + ".svg"); }

QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage desktopDrawing(const QString& drawing, QSize size) {
    QImage image = blank(size);
    QPainter painter(&image);
    paintPicture(painter, drawing.toStdString(), QRectF(QPointF(0, 0), size));
    return image;
}

QImage svgDrawing(QSvgRenderer& svg, QSize size) {
    QImage image = blank(size);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// How far two pixels are apart: the largest difference of a channel.
int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

struct Difference {
    double mean = 0;  // of every pixel's distance
    int largest = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int apart = distance(a.pixel(x, y), b.pixel(x, y));
            d.mean += apart;
            d.largest = std::max(d.largest, apart);
        }
    }
    d.mean /= double(a.width()) * a.height();
    return d;
}

// Outlines of letters fill a little thinner than the font's own small glyphs,
// so a pixel may be off by nearly half; a shape missing or out of place makes
// one further apart, or raises the mean.
constexpr double kMeanAllowed = 3;
constexpr int kLargestAllowed = 128;

}  // namespace

class WebPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(written().exists(), "DELOVAR_WEB_PICTURES names no folder"); }

    void everyPictureAFormNamesIsWritten() {
        QStringList missing;
        for (const Form* form : forms::all())
            for (const FormControl& control : form->controls())
                if (control.kind == ControlKind::Picture && !control.picture.empty() &&
                    !QFile::exists(svgFile(QString::fromStdString(control.picture))))
                    missing << QString::fromStdString(form->name() + "." + control.name + ": " + control.picture);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // Every picture a form shows, at the control's size, and every SVG written
    // (the parts the page moves among them) at its own.
    void svgLooksLikeTheDesktop_data() {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("size");
        for (const Form* form : forms::all())
            for (const FormControl& control : form->controls())
                if (control.kind == ControlKind::Picture && !control.picture.empty())
                    QTest::addRow("%s.%s", form->name().c_str(), control.name.c_str())
                        << QString::fromStdString(control.picture)
                        << QSize(control.place.width, control.place.height) / kTwipsPerPixel;
        const QDir pictures(written().filePath("pictures"));
        for (const QString& file : pictures.entryList({"*.svg"}, QDir::Files)) {
            const QString drawing = file.chopped(4);
            QTest::addRow("%s", qPrintable(file)) << drawing << QSvgRenderer(pictures.filePath(file)).viewBox().size();
        }
    }

    void svgLooksLikeTheDesktop() {
        QFETCH(QString, drawing);
        QFETCH(QSize, size);
        QFile file(svgFile(drawing));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        // No picture in pixels, and no text that would need the game's font.
        QVERIFY2(!text.contains("<image"), "holds a raster image");
        QVERIFY2(!text.contains("<text"), "holds text");
        QSvgRenderer svg(text);
        QVERIFY(svg.isValid());
        QVERIFY(!size.isEmpty());

        const QImage desktop = desktopDrawing(drawing, size), browser = svgDrawing(svg, size);
        const Difference d = difference(desktop, browser);
        if (d.mean > kMeanAllowed || d.largest > kLargestAllowed) {
            const QString stem = QDir::current().filePath(QString(QTest::currentDataTag()).replace('/', '_'));
            desktop.save(stem + ".desktop.png");
            browser.save(stem + ".svg.png");
            QFAIL(qPrintable(
                QStringLiteral("mean difference %1, largest %2; see %3.*.png").arg(d.mean).arg(d.largest).arg(stem)));
        }
    }

    // The icon as the page's manifest offers it: the maskable one fills its
    // square to the corners, which the others leave clear.
    void iconsAreTheGamesIcon_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("side");
        QTest::addRow("192") << "icon-192.png"
                             << "icon" << 192;
        QTest::addRow("512") << "icon-512.png"
                             << "icon" << 512;
        QTest::addRow("maskable") << "icon-maskable-512.png"
                                  << "iconFullBleed" << 512;
    }

    void iconsAreTheGamesIcon() {
        QFETCH(QString, file);
        QFETCH(QString, drawing);
        QFETCH(int, side);
        const QImage icon =
            QImage(written().filePath("icons/" + file)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icon.size(), QSize(side, side));
        const Difference d = difference(icon, desktopDrawing(drawing, icon.size()));
        QCOMPARE(d.largest, 0);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), drawing == "icon" ? 0 : 255);
    }
};

}  // namespace delovar::qt::testing

QTEST_MAIN(delovar::qt::testing::WebPicturesTest)
#include "web_pictures_test.moc"
