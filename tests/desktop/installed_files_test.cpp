// The installed game as a desktop finds it: the menu entry starts a program
// that is there and names icons that are there, every icon is the game's own
// drawing at the size its folder says, and the metainfo points at the entry,
// the program and a screenshot the repository ships.

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdlib>

#include "ui/qt/looks.h"

namespace {

const QString kPrefix = QStringLiteral(INSTALL_PREFIX);
const QString kAppId = QStringLiteral(DELOVAR_APP_ID);

QString iconPath(const QString& sizeFolder, const QString& name, const QString& suffix) {
    return QStringLiteral("%1/share/icons/hicolor/%2/apps/%3.%4").arg(kPrefix, sizeFolder, name, suffix);
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry() {
    QFile file(kPrefix + "/share/applications/" + kAppId + ".desktop");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QMap<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('[')) inEntry = line == QLatin1String("[Desktop Entry]");
        const qsizetype equals = line.indexOf('=');
        if (inEntry && equals > 0) keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

bool isInstalledProgram(const QString& name) {
    const QFileInfo program(kPrefix + "/bin/" + name);
    return program.isFile() && program.isExecutable();
}

// How far apart two pictures of one size are: the mean difference of their
// colour and alpha channels, from 0 (the same) to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    long long sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return double(sum) / (4.0 * left.width() * left.height());
}

}  // namespace

class InstalledFiles : public QObject {
    Q_OBJECT

private slots:
    void desktopEntryStartsTheInstalledProgram() {
        const auto entry = desktopEntry();
        QVERIFY2(!entry.isEmpty(), "no desktop entry installed");
        const QString program = entry.value("Exec").section(' ', 0, 0);
        QVERIFY2(isInstalledProgram(program), qPrintable("Exec names no installed program: " + program));
        QCOMPARE(entry.value("Icon"), kAppId);
    }

    void iconAtEverySize_data() {
        QTest::addColumn<int>("size");
        // The sizes menus, docks and launchers look for.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", size, size) << size;
    }

    void iconAtEverySize() {
        QFETCH(int, size);
        const QImage icon(iconPath(QStringLiteral("%1x%1").arg(size), kAppId, "png"));
        QVERIFY2(!icon.isNull(), "icon missing or unreadable");
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 delovar::qt::iconImage(size).convertToFormat(QImage::Format_ARGB32));
    }

    void scalableIconLooksLikeTheDrawing() {
        QSvgRenderer svg(iconPath("scalable", kAppId, "svg"));
        QVERIFY2(svg.isValid(), "scalable icon missing or unreadable");
        QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height());
        for (const int size : {48, 256}) {
            QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
            rendered.fill(Qt::transparent);
            QPainter painter(&rendered);
            svg.render(&painter);
            painter.end();
            const double difference = meanDifference(rendered, delovar::qt::iconImage(size));
            // Only the antialiasing of edges may differ.
            QVERIFY2(difference < 1.0,
                     qPrintable(QStringLiteral("at %1: mean difference %2").arg(size).arg(difference)));
        }
    }

    void metainfoPointsAtTheEntryTheProgramAndAShippedScreenshot() {
        QFile file(kPrefix + "/share/metainfo/" + kAppId + ".metainfo.xml");
        QVERIFY2(file.open(QIODevice::ReadOnly), "no metainfo installed");
        QXmlStreamReader xml(&file);
        QString id, launchable, binary, screenshot;
        QSize screenshotSize;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const auto name = xml.name();
            if (name == QLatin1String("id"))
                id = xml.readElementText();
            else if (name == QLatin1String("launchable"))
                launchable = xml.readElementText();
            else if (name == QLatin1String("binary"))
                binary = xml.readElementText();
            else if (name == QLatin1String("image")) {
                screenshotSize =
                    QSize(xml.attributes().value("width").toInt(), xml.attributes().value("height").toInt());
                screenshot = xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(id, kAppId);
        QVERIFY2(QFileInfo::exists(kPrefix + "/share/applications/" + launchable),
                 qPrintable("launchable names no installed entry: " + launchable));
        QVERIFY2(isInstalledProgram(binary), qPrintable("binary names no installed program: " + binary));

        // The screenshot's address ends with the picture's place in the repository.
        QVERIFY2(screenshot.startsWith("https://"), qPrintable(screenshot));
        QString shipped;
        for (qsizetype slash = screenshot.indexOf('/', 8); slash >= 0 && shipped.isEmpty();
             slash = screenshot.indexOf('/', slash + 1)) {
            const QString candidate = QStringLiteral(SOURCE_DIR "/") + screenshot.mid(slash + 1);
            if (QFileInfo(candidate).isFile()) shipped = candidate;
        }
        QVERIFY2(!shipped.isEmpty(), qPrintable("the repository has no picture at " + screenshot));
        QCOMPARE(screenshotSize, QImage(shipped).size());
    }
};

QTEST_GUILESS_MAIN(InstalledFiles)
#include "installed_files_test.moc"
