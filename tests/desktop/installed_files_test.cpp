// The installed game as a desktop and Debian find it, whether installed by
// `cmake --install` or unpacked from the Debian package: the menu entry
// starts the program by its full path and names icons that are there, every
// icon is the game's own drawing at the size its folder says, the metainfo
// points at the entry, the program and the installed screenshots, and the
// manual page, the copyright and the changelog are where Debian wants them,
// all naming this release.
//
// DELOVAR_INSTALL_PREFIX is the prefix the game was installed for (/usr in
// the package); DELOVAR_INSTALL_ROOT, when set, is the folder that holds it
// (where the package was unpacked).

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <cstdlib>

#include "qt/looks.h"

namespace {

const QString kAppId = QStringLiteral(DELOVAR_APP_ID);
const QString kVersion = QStringLiteral(DELOVAR_VERSION);
const QString kProgram = QStringLiteral("games/delovar");
const QString kDocuments = QStringLiteral("share/doc/delovar");

QString prefix() { return qEnvironmentVariable("DELOVAR_INSTALL_PREFIX"); }

// An installed file's place on this machine, from its place under the prefix.
QString installed(const QString& path) { return qEnvironmentVariable("DELOVAR_INSTALL_ROOT") + prefix() + '/' + path; }

QString iconPath(const QString& sizeFolder, const QString& suffix) {
    return installed(QStringLiteral("share/icons/hicolor/%1/apps/%2.%3").arg(sizeFolder, kAppId, suffix));
}

// The keys of the [Desktop Entry] group.
QMap<QString, QString> desktopEntry() {
    QFile file(installed("share/applications/" + kAppId + ".desktop"));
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

bool isProgram(const QString& path) {
    const QFileInfo program(path);
    return program.isFile() && program.isExecutable();
}

// A gzip-compressed document's text; empty when it is missing or damaged.
QString gunzipped(const QString& path) {
    QProcess gzip;
    gzip.start("gzip", {"-dc", path});
    if (!gzip.waitForFinished() || gzip.exitStatus() != QProcess::NormalExit || gzip.exitCode() != 0) return {};
    return QString::fromUtf8(gzip.readAllStandardOutput());
}

struct Screenshot {
    bool isDefault = false;
    QString address;
    QSize size;
};

struct Metainfo {
    QString id, launchable, binary;
    QList<Screenshot> screenshots;
    QString releaseVersion, releaseDate;  // the newest release, listed first
    QString error;
};

Metainfo readMetainfo() {
    Metainfo info;
    QFile file(installed("share/metainfo/" + kAppId + ".metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        info.error = "no metainfo installed";
        return info;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        const auto attributes = xml.attributes();
        if (name == QLatin1String("id"))
            info.id = xml.readElementText();
        else if (name == QLatin1String("launchable"))
            info.launchable = xml.readElementText();
        else if (name == QLatin1String("binary"))
            info.binary = xml.readElementText();
        else if (name == QLatin1String("screenshot"))
            info.screenshots.append({attributes.value("type") == QLatin1String("default"), {}, {}});
        else if (name == QLatin1String("image") && !info.screenshots.isEmpty()) {
            info.screenshots.last().size = QSize(attributes.value("width").toInt(), attributes.value("height").toInt());
            info.screenshots.last().address = xml.readElementText();
        } else if (name == QLatin1String("release") && info.releaseVersion.isEmpty()) {
            info.releaseVersion = attributes.value("version").toString();
            info.releaseDate = attributes.value("date").toString();
        }
    }
    if (xml.hasError()) info.error = xml.errorString();
    return info;
}

// Pixel differences between two pictures of one size: the mean difference of
// their colour and alpha channels, from 0 (the same) to 255.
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
    void initTestCase() { QVERIFY2(!prefix().isEmpty(), "DELOVAR_INSTALL_PREFIX is not set"); }

    void desktopEntryStartsTheInstalledProgram() {
        const auto entry = desktopEntry();
        QVERIFY2(!entry.isEmpty(), "no desktop entry installed");
        // The full path, as /usr/games need not be on a desktop session's PATH.
        QCOMPARE(entry.value("Exec"), prefix() + '/' + kProgram);
        QVERIFY2(isProgram(installed(kProgram)), "no program installed in games/");
        QCOMPARE(entry.value("Icon"), kAppId);
    }

    void iconAtEverySize_data() {
        QTest::addColumn<int>("size");
        // The sizes menus, docks and launchers look for.
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::addRow("%dx%d", size, size) << size;
    }

    void iconAtEverySize() {
        QFETCH(int, size);
        const QImage icon(iconPath(QStringLiteral("%1x%1").arg(size), "png"));
        QVERIFY2(!icon.isNull(), "icon missing or unreadable");
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 delovar::qt::iconImage(size).convertToFormat(QImage::Format_ARGB32));
    }

    void scalableIconLooksLikeTheDrawing() {
        QSvgRenderer svg(iconPath("scalable", "svg"));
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

    void metainfoPointsAtTheEntryTheProgramAndTheInstalledScreenshots() {
        const Metainfo info = readMetainfo();
        QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
        QCOMPARE(info.id, kAppId);
        QVERIFY2(QFileInfo::exists(installed("share/applications/" + info.launchable)),
                 qPrintable("launchable names no installed entry: " + info.launchable));
        QCOMPARE(info.binary, QFileInfo(kProgram).fileName());

        // Each screenshot is published under the name of an installed one,
        // and every installed one is in the metainfo.
        QVERIFY2(!info.screenshots.isEmpty(), "the metainfo shows no screenshot");
        QVERIFY2(info.screenshots.first().isDefault, "the first screenshot is not the default");
        const QDir folder(installed(kDocuments + "/screenshots"));
        QStringList named;
        for (const Screenshot& shot : info.screenshots) {
            QVERIFY2(shot.address.startsWith("https://"), qPrintable(shot.address));
            const QString name = shot.address.section('/', -1);
            const QImage picture(folder.filePath(name));
            QVERIFY2(!picture.isNull(), qPrintable("no screenshot installed as " + name));
            QCOMPARE(shot.size, picture.size());
            named.append(name);
        }
        named.sort();
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name), named);
    }

    void manualPageIsTheGamesInSectionSix() {
        const QString page = gunzipped(installed("share/man/man6/delovar.6.gz"));
        QVERIFY2(!page.isEmpty(), "no compressed manual page installed");
        const auto title =
            QRegularExpression("^\\.TH DELOVAR 6 \\S+ \"Delovar ([^\"]+)\"", QRegularExpression::MultilineOption)
                .match(page);
        QVERIFY2(title.hasMatch(), "the manual page has no title line for delovar(6)");
        QCOMPARE(title.captured(1), kVersion);
    }

    void copyrightIsMachineReadable() {
        QFile file(installed(kDocuments + "/copyright"));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "no copyright installed");
        QCOMPARE(QString::fromUtf8(file.readLine()).trimmed(),
                 QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    }

    // The changelog's newest entry and the metainfo's newest release are this
    // version, of one date.
    void changelogAndMetainfoNameThisRelease() {
        const QString changelog = gunzipped(installed(kDocuments + "/changelog.gz"));
        QVERIFY2(!changelog.isEmpty(), "no compressed changelog installed");
        const auto heading =
            QRegularExpression(R"(^delovar \(([^)]+)\) \S+; urgency=\S+$)", QRegularExpression::MultilineOption)
                .match(changelog);
        QVERIFY2(heading.hasMatch(), "the changelog has no entry");
        QCOMPARE(heading.captured(1), kVersion);
        const auto trailer = QRegularExpression(R"(^ -- .+ <.+>  (.+)$)", QRegularExpression::MultilineOption)
                                 .match(changelog, heading.capturedEnd());
        QVERIFY2(trailer.hasMatch(), "the changelog's newest entry has no trailer line");
        const QDateTime date = QDateTime::fromString(trailer.captured(1), Qt::RFC2822Date);
        QVERIFY2(date.isValid(), qPrintable("not a date: " + trailer.captured(1)));

        const Metainfo info = readMetainfo();
        QVERIFY2(info.error.isEmpty(), qPrintable(info.error));
        QCOMPARE(info.releaseVersion, kVersion);
        QCOMPARE(info.releaseDate, date.toUTC().date().toString(Qt::ISODate));
    }
};

QTEST_GUILESS_MAIN(InstalledFiles)
#include "installed_files_test.moc"
