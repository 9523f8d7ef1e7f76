// The line chart on hard data: no point, one entry, negative net worth,
// values at the 32-bit limits, 400 seasons, flat lines, long names and
// crowded marks. Its places are checked at several sizes (no text clipped or
// overlapping), its pictures at 1× and 2×, and its legend, tooltip and keys
// as a player uses them.

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "chart_faults.h"
#include "qt/charts/chart_image.h"
#include "qt/charts/chart_text.h"
#include "qt/charts/line_chart.h"
#include "qt/charts/side_by_side.h"
#include "qt/looks.h"

// Registers the nested vector type with Qt's meta-type system so that `QTest::addColumn` and
// `QFETCH` can carry the expected side-by-side offsets in data rows.
Q_DECLARE_METATYPE(std::vector<std::vector<double>>)

namespace delovar::qt::testing {
namespace {

// The four series colours. `hasColour` accepts a pixel when its summed channel differences from a
// colour are at most 12, and these four are far more than that apart, so a test can tell which
// series reached a picture.
const QColor kBlue(0x1f, 0x77, 0xb4);
const QColor kGreen(0x2c, 0xa0, 0x2c);
const QColor kOrange(0xff, 0x7f, 0x0e);
const QColor kRed(0xd6, 0x27, 0x28);

// Builds `count` consecutive chart points. The season runs from 1 to 4, then wraps to 1 of the
// next year. For example, `seasons(3, 1999, 3)` gives (1999, 3), (1999, 4), (2000, 1). A count of
// zero or less gives an empty vector.
std::vector<ChartPoint> seasons(int count, int year = 1999, int season = 1) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < count; ++i) {
        // The point is stored before the season advances, so the first point is exactly the year
        // and season passed in.
        points.push_back({year, season});
        if (++season > 4) {
            season = 1;
            ++year;
        }
    }
    return points;
}

// Calls `value` once for each index from 0 to `count - 1`, in order, and collects the results.
// This lets a series be written as a formula of its point's index.
std::vector<std::int64_t> valuesOf(int count, const std::function<std::int64_t(int)>& value) {
    std::vector<std::int64_t> values;
    for (int i = 0; i < count; ++i) values.push_back(value(i));
    return values;
}

// The charts the tests draw, by name.
const std::map<QString, ChartData>& hardCases() {
    // Built once, by the lambda, on the first call. Every test then shares the same map, and the
    // references handed out by `at()` stay valid for the whole run.
    static const std::map<QString, ChartData> cases = [] {
        std::map<QString, ChartData> all;
        // The 32-bit limits are held in 64 bits, so `int32Max - i` and `int32Min + i` below are
        // computed without overflow.
        const std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
        const std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();

        // A default `ChartData` has neither points nor series, which is the emptiest chart of all.
        all["nothing"] = {};
        ChartData noPoint;
        // A series exists here but has no values and no points. `emptyChartSaysWhy` copies this
        // case and gives it its own empty text.
        noPoint.series = {{QStringLiteral("Состояние"), kBlue, {}}};
        all["no point"] = noPoint;

        ChartData one;
        // A single point with a mark on it. `oneEntryStandsInTheMiddle` expects it at the centre
        // of the plot, under a single year tick.
        one.points = seasons(1);
        one.series = {{QStringLiteral("Состояние"), kBlue, {100'000}}, {QStringLiteral("Ссуда"), kRed, {0}}};
        one.marks = {{0, QStringLiteral("Бедняк")}};
        all["one entry"] = one;

        ChartData negative;
        // Twelve seasons starting at season 3 of 1999. Worth falls by 85,000 each season: it is
        // 15,000 at point 1 and −70,000 at point 2. At point 5, which is season 4 of 2000, worth
        // is 100,000 − 425,000 = −325,000 and the loan is 350,000, which are the figures the
        // tooltip test reads.
        negative.points = seasons(12, 1999, 3);
        negative.series = {
            {QStringLiteral("Состояние"), kBlue, valuesOf(12, [](int i) { return 100'000 - i * 85'000; })},
            {QStringLiteral("Ссуда"), kRed, valuesOf(12, [](int i) { return i * 70'000; })}};
        // The mark sits at point 5, so its label joins that point's tooltip.
        negative.marks = {{5, QStringLiteral("Бедняк")}};
        all["negative net worth"] = negative;

        ChartData limits;
        // Odd points hold the exact 32-bit maximum and minimum. Even points step inward by their
        // index: point 4 holds 2,147,483,643 and −2,147,483,644, as `tooltipTellsTheExactValues`
        // expects.
        limits.points = seasons(8);
        limits.series = {
            {QStringLiteral("Максимум"), kGreen, valuesOf(8, [&](int i) { return i % 2 ? int32Max : int32Max - i; })},
            {QStringLiteral("Минимум"), kRed, valuesOf(8, [&](int i) { return i % 2 ? int32Min : int32Min + i; })}};
        all["32-bit limits"] = limits;

        ChartData beyond;
        // The values at the ends of the 64-bit range lie far outside any 32-bit scale. Layout must
        // survive them without clipping or overlapping text.
        beyond.points = seasons(3);
        beyond.series = {{QStringLiteral("Вне шкалы"),
                          kOrange,
                          {std::numeric_limits<std::int64_t>::min(), 0, std::numeric_limits<std::int64_t>::max()}}};
        all["beyond the scale"] = beyond;

        ChartData long400;
        // Four hundred points run from season 1 of 1999 to season 4 of 2098. The first series is a
        // sine just under the 32-bit maximum, rounded with `llround`. Cash climbs to 399,100,000.
        // The deposit switches between 0 and 300,000,000 every 25 points. The loan saws from 0
        // down to −60,000,000 every seven points.
        long400.points = seasons(400);
        long400.series = {
            {QStringLiteral("Состояние"), kBlue,
             valuesOf(400, [](int i) { return std::llround(2.1e9 * std::sin(i / 37.0)); })},
            {QStringLiteral("Наличные"), kGreen, valuesOf(400, [](int i) { return 100'000 + i * 1'000'000; })},
            {QStringLiteral("Вклад"), kOrange, valuesOf(400, [](int i) { return i % 50 < 25 ? 0 : 300'000'000; })},
            {QStringLiteral("Ссуда"), kRed, valuesOf(400, [](int i) { return -(i % 7) * 10'000'000; })}};
        // Marks come in pairs on neighbouring points: 3 and 4, 26 and 27, and so on up to 394 and
        // 395. This crowds their labels along a long game.
        for (int point = 3; point < 400; point += 23) {
            long400.marks.push_back({point, QStringLiteral("Бизнесмен")});
            long400.marks.push_back({point + 1, QStringLiteral("Делец")});
        }
        all["400 seasons"] = long400;

        ChartData flat;
        // With zero left out, both series sit at 5,000 at every point. The scale therefore has a
        // single value to span, and the two lines coincide.
        flat.includeZero = false;
        flat.points = seasons(10);
        flat.series = {{QStringLiteral("Microsoft"), kBlue, std::vector<std::int64_t>(10, 5000)},
                       {QStringLiteral("IBM"), kGreen, std::vector<std::int64_t>(10, 5000)}};
        all["all equal"] = flat;

        ChartData zero;
        zero.points = seasons(6);
        // A single series that is zero at every one of its six points.
        zero.series = {{QStringLiteral("Ссуда"), kRed, std::vector<std::int64_t>(6, 0)}};
        all["all zero"] = zero;

        ChartData names;
        names.points = seasons(30);
        const QColor colours[] = {kBlue, kGreen, kOrange, kRed};
        // Eight series with long names, so the legend must elide them. Their colours cycle through
        // the four, so colours repeat. Series `s` holds 1000·s + 100·i².
        for (int s = 0; s < 8; ++s)
            names.series.push_back({QStringLiteral("Цена покупки акций компании номер %1 на бирже, в рублях за "
                                                   "один процент, по итогам каждого сезона")
                                        .arg(s + 1),
                                    colours[s % 4], valuesOf(30, [s](int i) { return 1000 * s + i * i * 100; })});
        all["long names"] = names;

        ChartData crowded;
        crowded.points = seasons(20);
        crowded.series = {{QStringLiteral("Состояние"), kBlue, valuesOf(20, [](int i) { return i * 500'000; })}};
        // Every one of the 20 points gets a mark, with the ranks cycling. The extra mark at 25
        // lies past the last index, 19, and `crowdedMarksDropLabelsNotLines` expects the layout to
        // leave it out.
        const QStringList ranks = {"Бедняк", "Мелкий торговец", "Бизнесмен", "Делец", "Банкир", "Олигарх"};
        for (int point = 0; point < 20; ++point) crowded.marks.push_back({point, ranks[point % ranks.size()]});
        crowded.marks.push_back({25, QStringLiteral("вне графика")});
        all["crowded marks"] = crowded;
        return all;
    }();
    return cases;
}

// Whether the picture has a pixel of about this colour (the inside of a line).
bool hasColour(const QImage& image, const QColor& colour) {
    // Every pixel is scanned, and the function returns at the first close match. Each scan line is
    // read as `QRgb`, so callers pass 32-bit images, converted to `Format_RGB32` first. Alpha is
    // ignored.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(qRed(line[x]) - colour.red()) + std::abs(qGreen(line[x]) - colour.green()) +
                    std::abs(qBlue(line[x]) - colour.blue()) <=
                12)
                return true;
    }
    return false;
}

// A tooltip's text from a plain one: "_" for the narrow space that parts
// thousands, "~" for the minus sign.
QString typeset(const char* plain) {
    // For example, "~2_147" becomes a minus sign (U+2212), then 2, a narrow no-break space
    // (U+202F), then 147. Test strings can then be typed in ASCII apart from the Cyrillic words.
    return QString::fromUtf8(plain).replace(u'_', QChar(0x202F)).replace(u'~', QChar(0x2212));
}

// The move carries no buttons. It is sent synchronously, so the chart's handler has run, and its
// current point and tooltip are set, by the time this returns.
void moveMouse(LineChart& chart, QPointF to) {
    QMouseEvent move(QEvent::MouseMove, to, chart.mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

}  // namespace

// Every private slot is a test. `initTestCase` runs before all of them, and each test builds its
// own chart.
class LineChartTest : public QObject {
    Q_OBJECT

    static void addCaseRows() {
        // Adds one row per hard case, named by its key and in the map's key order, so each test
        // runs on every case.
        QTest::addColumn<QString>("name");
        for (const auto& [name, data] : hardCases()) QTest::newRow(qPrintable(name)) << name;
    }

private slots:
    // Lines at the same value share the room around it in the series' order;
    // a line alone keeps its value, and a hidden line takes no room.
    void linesAtTheSameValueLieSideBySide_data() {
        using Offsets = std::vector<std::vector<double>>;
        // Each row gives the values of each series, the per-series shown flags, and the expected
        // offset of each series at each of its points.
        QTest::addColumn<QList<QList<qint64>>>("values");
        QTest::addColumn<QList<bool>>("shown");
        QTest::addColumn<Offsets>("expected");
        // Three lines at the same value at one point spread out to −1, 0 and 1, in the series'
        // order.
        QTest::newRow("three at zero") << QList<QList<qint64>>{{0}, {0}, {0}} << QList<bool>{}
                                       << Offsets{{-1}, {0}, {1}};
        // At point 0 the values are 5, 0 and 5. Series 0 and 2 share a value and get −0.5 and 0.5,
        // while series 1 is alone and keeps 0. At point 1 the values are 7, 7 and 1, so series 0
        // and 1 share and series 2 is alone.
        QTest::newRow("two of three") << QList<QList<qint64>>{{5, 7}, {0, 7}, {5, 1}} << QList<bool>{}
                                      << Offsets{{-0.5, -0.5}, {0, 0.5}, {0.5, 0}};
        // The hidden middle line takes no room: the two shown lines get −0.5 and 0.5, and the
        // hidden one gets 0.
        QTest::newRow("one hidden") << QList<QList<qint64>>{{3}, {3}, {3}} << QList<bool>{true, false, true}
                                    << Offsets{{-0.5}, {0}, {0.5}};
        // The second series ends after one value. At point 1 the first series is alone there and
        // returns to 0, and each expected row is as long as its own series.
        QTest::newRow("a shorter series")
            << QList<QList<qint64>>{{2, 2}, {2}} << QList<bool>{} << Offsets{{-0.5, 0}, {0.5}};
    }
    void linesAtTheSameValueLieSideBySide() {
        using Offsets = std::vector<std::vector<double>>;
        QFETCH(QList<QList<qint64>>, values);
        QFETCH(QList<bool>, shown);
        QFETCH(Offsets, expected);
        ChartData data;
        // Name and colour are the same for every series, because only the values and shown flags
        // feed `sideBySide`. The `QList` rows are turned into `std::vector`s through their
        // iterator ranges.
        for (const auto& line : values) data.series.push_back({{}, kBlue, {line.begin(), line.end()}});
        data.points = seasons(2);
        // The offsets are compared as exact doubles, so halves and whole numbers must come out
        // exactly.
        QCOMPARE(sideBySide(data, std::vector<bool>(shown.begin(), shown.end()), 2), expected);
    }

    // Five stakes held at 0% lie on the plot's bottom edge: the bundle moves
    // up into the plot, every line of it seen and none over the year labels.
    void aBundleAtTheEdgeStaysInsideThePlot() {
        // Five series are all at zero, which is the plot's bottom edge, with side-by-side
        // placement turned on.
        ChartData data;
        data.sideBySide = true;
        data.points = seasons(8);
        for (const QColor& colour : {kBlue, kGreen, kOrange, kRed, QColor(0x94, 0x67, 0xbd)})
            data.series.push_back({{}, colour, std::vector<std::int64_t>(8, 0)});
        // Converted to 32-bit pixels, because `hasColour` reads scan lines as `QRgb`.
        const QImage image = chartImage(data, {640, 360}, 1).convertToFormat(QImage::Format_RGB32);
        // The plot rectangle is taken from a separate `layoutChart` call with the same data, size
        // and application font. The test relies on `chartImage` laying the chart out the same way.
        const ChartLayout layout = layoutChart(data, {}, QSizeF(640, 360), QApplication::font());
        const QRect plot = layout.plot.toAlignedRect();
        // Six rows starting two below the plot's last row, which keeps clear of the axis drawn
        // along the plot's bottom. A line pushed out of the plot would show here.
        const QRect underPlot(plot.left(), plot.bottom() + 2, plot.width(), 6);  // where a spilt line would lie
        for (const ChartSeries& series : data.series) {
            // Each colour must be seen inside the plot and nowhere in the strip beneath it.
            QVERIFY(hasColour(image.copy(plot), series.colour));
            QVERIFY(!hasColour(image.copy(underPlot), series.colour));
        }
    }

    // Looks are applied once, before every test, so the fonts and palette that layouts measure
    // with are the game's. `QTEST_MAIN` makes a `QApplication`, which is why the cast holds.
    void initTestCase() { applyLooks(*static_cast<QApplication*>(QCoreApplication::instance())); }

    void nothingClippedOrOverlapping_data() { addCaseRows(); }
    // Checked at the minimum size hint, which must be at least 300×120, then at two window sizes
    // and a narrow, tall one. `layoutFault` returns an empty string when nothing is clipped or
    // overlapping. Otherwise its text goes into the failure message along with the size.
    void nothingClippedOrOverlapping() {
        QFETCH(QString, name);
        LineChart chart;
        chart.setData(hardCases().at(name));
        const QSize least = chart.minimumSizeHint();
        QVERIFY(least.width() >= 300 && least.height() >= 120);
        for (const QSize size : {least, QSize(640, 360), QSize(1280, 720), QSize(least.width(), 900)}) {
            // The test reads `chartLayout()` straight after `resize`, without showing the widget,
            // so resizing must lay the chart out again.
            chart.resize(size);
            const QString fault = layoutFault(chart.data(), {}, chart.chartLayout());
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("%1×%2: %3").arg(size.width()).arg(size.height()).arg(fault)));
        }
    }

    // Every size on the way from the least to a large window.
    void resizingKeepsTheLayoutClean_data() { addCaseRows(); }
    // Widths step by 23 from the minimum up to 1600, and height grows half as fast. For example, a
    // minimum of 300×120 is followed by 323×131, since 23/2 is 11 in integer division. Layouts
    // come straight from `layoutChart` with the chart's font, with no widget resize.
    void resizingKeepsTheLayoutClean() {
        QFETCH(QString, name);
        const ChartData& data = hardCases().at(name);
        LineChart chart;
        chart.setData(data);
        const QSize least = chart.minimumSizeHint();
        for (int width = least.width(); width <= 1600; width += 23) {
            const int height = least.height() + (width - least.width()) / 2;
            const ChartLayout layout = layoutChart(data, {}, QSizeF(width, height), chart.font());
            const QString fault = layoutFault(data, {}, layout);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1×%2: %3").arg(width).arg(height).arg(fault)));
        }
    }

    // The 400 seasons span 1999 to 2098. At each width at least three years must be labelled. The
    // gap between the first two labels must be 5, 10 or 20, and every label must be a multiple of
    // that gap.
    void yearLabelsThinOutOnLongGames() {
        LineChart chart;
        chart.setData(hardCases().at("400 seasons"));
        for (const int width : {400, 800, 1600}) {
            chart.resize(width, 400);
            std::vector<int> labelled;
            for (const YearTick& tick : chart.chartLayout().yearTicks)
                if (tick.label) labelled.push_back(tick.year);
            QVERIFY2(labelled.size() >= 3, qPrintable(QString::number(width)));
            // Round years, evenly apart; the first point's 1999 has no room beside 2000.
            const int step = labelled[1] - labelled[0];
            QVERIFY(step == 5 || step == 10 || step == 20);
            for (const int year : labelled) QCOMPARE(year % step, 0);
        }
    }

    // One row for each case at each device pixel ratio, 1 and 2.
    void picturesShowEveryShownLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        for (const auto& [name, data] : hardCases())
            for (const qreal ratio : {1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(name).arg(ratio))) << name << ratio;
    }
    void picturesShowEveryShownLine() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        const ChartData& data = hardCases().at(name);
        // The image is in device pixels and carries its ratio: 640×360 at 2× is 1280×720.
        const QImage image = chartImage(data, {640, 360}, ratio);
        QCOMPARE(image.size(), QSize(640, 360) * ratio);
        QCOMPARE(image.devicePixelRatio(), ratio);
        const QImage plain = image.convertToFormat(QImage::Format_RGB32);
        // With no points, any pixel that differs from the palette's base colour must fall within
        // the message's rectangle, and at least one must differ.
        if (data.points.empty()) {
            // The empty chart says why, and draws nothing else.
            const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
            const ChartLayout layout = layoutChart(data, {}, QSizeF(640, 360), QApplication::font());
            QVERIFY(layout.message);
            // The message rectangle is scaled to device pixels and grown by one pixel on each side
            // for anti-aliased edges. For example, (200, 170) with size 240×20 at 2× becomes (400,
            // 340) with size 480×40 before it grows.
            const QRect text = QRectF(layout.message->rect.topLeft() * ratio, layout.message->rect.size() * ratio)
                                   .toAlignedRect()
                                   .adjusted(-1, -1, 1, 1);
            int inside = 0;
            for (int y = 0; y < plain.height(); ++y)
                for (int x = 0; x < plain.width(); ++x)
                    if (plain.pixel(x, y) != base) {
                        QVERIFY2(text.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                        ++inside;
                    }
            QVERIFY(inside > 0);
        }
        // Each series' colour must appear somewhere in the picture, except when there are no
        // points at all.
        for (const ChartSeries& series : data.series)
            QVERIFY2(hasColour(plain, series.colour) || data.points.empty(), qPrintable(series.name));
    }

    // Series 1, the red loan, is hidden, and the whole 2× picture is scanned. No pixel anywhere,
    // legend included, may be close to red, while blue must still appear.
    void hiddenLinesLeaveThePicture() {
        LineChart chart;
        chart.setData(hardCases().at("negative net worth"));
        chart.resize(640, 360);
        chart.setSeriesShown(1, false);
        const QImage image = renderedImage(chart, 2).convertToFormat(QImage::Format_RGB32);
        QVERIFY(hasColour(image, kBlue));
        QVERIFY(!hasColour(image, kRed));
    }

    // One logical pixel of axis is one row at 1× and two at 2×, fully
    // covered: lines sit on pixels instead of smearing over two.
    void axisIsSharp_data() {
        // The axis is checked at 1× and at 2×.
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    // The "all equal" chart is rendered and scanned in one column, halfway between points 0 and 1,
    // across four rows on each side of the axis. The count of pixels that are not the base colour
    // must equal the ratio. The first and last must match, so each row is fully covered rather
    // than half-tinted.
    void axisIsSharp() {
        QFETCH(qreal, ratio);
        LineChart chart;
        chart.setData(hardCases().at("all equal"));
        chart.resize(640, 360);
        const ChartLayout& layout = chart.chartLayout();
        const QImage image = renderedImage(chart, ratio).convertToFormat(QImage::Format_RGB32);
        const QRgb base = chart.palette().color(QPalette::Base).rgb();
        // Between the first two points: no year line, no tick.
        const int x = qRound((layout.xOf(0) + layout.pointStep / 2) * ratio);
        const int axis = qRound(layout.plot.bottom() * ratio);
        std::vector<QRgb> marked;
        for (int y = axis - 4; y <= axis + 4; ++y)
            if (image.pixel(x, y) != base) marked.push_back(image.pixel(x, y));
        QCOMPARE(marked.size(), static_cast<std::size_t>(ratio));
        QCOMPARE(marked.front(), marked.back());
    }

    // Point 1 is season 2 of 1999 and point 4 is season 1 of 2000. The odd point shows the exact
    // limits, and the even point shows them stepped in by 4.
    void tooltipTellsTheExactValues() {
        LineChart chart;
        chart.setData(hardCases().at("32-bit limits"));
        QCOMPARE(chart.pointText(1), typeset("Лето 1999\nМаксимум: 2_147_483_647\nМинимум: ~2_147_483_648"));
        QCOMPARE(chart.pointText(4), typeset("Весна 2000\nМаксимум: 2_147_483_643\nМинимум: ~2_147_483_644"));
        // Once series 0 is hidden, its line leaves the tooltip. Indices past the last point, 8 of
        // 0–7, and below the first give an empty string.
        chart.setSeriesShown(0, false);
        QCOMPARE(chart.pointText(1), typeset("Лето 1999\nМинимум: ~2_147_483_648"));
        QCOMPARE(chart.pointText(8), QString());
        QCOMPARE(chart.pointText(-1), QString());

        // A mark's label joins the values at its point.
        chart.setData(hardCases().at("negative net worth"));
        // As traced in the case's data: worth is −325,000 and the loan is 350,000 in season 4 of
        // 2000, and the mark's label follows the values.
        QCOMPARE(chart.pointText(5), typeset("Зима 2000\nСостояние: ~325_000\nСсуда: 350_000\nБедняк"));
    }

    // The chart is shown and exposed so that a tooltip can appear. Each move lands 0.4 of a step
    // to the right of a point, which is still nearer that point than the next.
    void mouseShowsTheNearestPoint() {
        LineChart chart;
        chart.setData(hardCases().at("400 seasons"));
        chart.resize(800, 400);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const ChartLayout& layout = chart.chartLayout();
        const double y = layout.plot.center().y();
        for (const int point : {0, 1, 199, 398, 399}) {
            moveMouse(chart, {layout.xOf(point) + layout.pointStep * 0.4, y});
            QCOMPARE(chart.currentPoint(), point);
            QCOMPARE(QToolTip::text(), chart.pointText(point));
        }
        // Beyond the plot's right edge the last point, 399, is still chosen. Over the value labels
        // at x = 2, no point is.
        moveMouse(chart, {layout.plot.right() + 5, y});  // just beside the plot
        QCOMPARE(chart.currentPoint(), 399);
        moveMouse(chart, {2, y});  // over the value labels
        QCOMPARE(chart.currentPoint(), -1);
    }

    // At the minimum size the third legend entry's text is elided. Hovering it selects no point,
    // and the tooltip gives the full name.
    void legendTooltipShowsAWholeLongName() {
        LineChart chart;
        chart.setData(hardCases().at("long names"));
        chart.resize(chart.minimumSizeHint());
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const LegendEntry& entry = chart.chartLayout().legend.at(2);
        QVERIFY(entry.label.text != chart.data().series[2].name);  // elided
        moveMouse(chart, entry.area.center());
        QCOMPARE(chart.currentPoint(), -1);
        QCOMPARE(QToolTip::text(), chart.data().series[2].name);
    }

    // Worth climbs to 70,000,000 while cash falls to −7,000, so the first series sets the scale's
    // top.
    void legendClickShowsAndHidesASeries() {
        LineChart chart;
        ChartData data;
        data.points = seasons(8);
        data.series = {{QStringLiteral("Состояние"), kBlue, valuesOf(8, [](int i) { return i * 10'000'000; })},
                       {QStringLiteral("Наличные"), kGreen, valuesOf(8, [](int i) { return -i * 1000; })}};
        chart.setData(data);
        chart.resize(640, 360);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QSignalSpy toggled(&chart, &LineChart::seriesShownChanged);
        const ValueScale before = chart.chartLayout().scale;
        // The top is 7 × 10,000,000, which is the last worth value, exactly.
        QCOMPARE(before.high, std::int64_t{70'000'000});

        // One click on the centre of the first legend entry must hide series 0. It emits the
        // signal once, with index 0 and `false`.
        const QPoint worthEntry = chart.chartLayout().legend.at(0).area.center().toPoint();
        QTest::mouseClick(&chart, Qt::LeftButton, {}, worthEntry);
        QVERIFY(!chart.isSeriesShown(0));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toInt(), 0);
        QCOMPARE(toggled.at(0).at(1).toBool(), false);
        // With worth hidden, the scale is taken from cash alone. The top is 0, and the bottom
        // reaches at least −7,000 but stays above −10,000.
        const ValueScale hidden = chart.chartLayout().scale;
        QCOMPARE(hidden.high, std::int64_t{0});
        QVERIFY(hidden.low <= -7000 && hidden.low > -10'000);
        QVERIFY(!chart.pointText(3).contains(QStringLiteral("Состояние")));

        // New figures keep the series hidden; a click brings it back.
        data.series[0].values.push_back(80'000'000);
        data.points = seasons(9);
        data.series[1].values.push_back(0);
        chart.setData(data);
        QVERIFY(!chart.isSeriesShown(0));
        QVERIFY(chart.isSeriesShown(1));
        QTest::mouseClick(&chart, Qt::LeftButton, {}, worthEntry);
        QVERIFY(chart.isSeriesShown(0));
        QCOMPARE(chart.chartLayout().scale.high, std::int64_t{80'000'000});
        QCOMPARE(toggled.count(), 2);

        // A click elsewhere toggles nothing.
        QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.chartLayout().plot.center().toPoint());
        QCOMPARE(toggled.count(), 2);
    }

    // With every series hidden, the message must lie inside the plot. The scale must stay the one
    // that was computed with all series shown, and `layoutFault` must report nothing when told
    // both series are hidden.
    void everySeriesHiddenKeepsTheAxes() {
        LineChart chart;
        const ChartData& data = hardCases().at("negative net worth");
        chart.setData(data);
        chart.resize(640, 360);
        const ValueScale all = chart.chartLayout().scale;
        chart.setSeriesShown(0, false);
        chart.setSeriesShown(1, false);
        const ChartLayout& layout = chart.chartLayout();
        QVERIFY(layout.message);
        QVERIFY(layout.plot.contains(layout.message->rect));
        QCOMPARE(layout.scale.low, all.low);
        QCOMPARE(layout.scale.high, all.high);
        const std::vector<bool> shown = {false, false};
        QCOMPARE(layoutFault(data, shown, layout), QString());
    }

    // The chart's own empty text replaces any other. An empty chart has no value ticks and no
    // legend, no point is nearest, tooltips are empty, and the End key leaves no point current.
    void emptyChartSaysWhy() {
        LineChart chart;
        ChartData data = hardCases().at("no point");
        data.emptyText = QStringLiteral("Журнал пуст");
        chart.setData(data);
        chart.resize(chart.minimumSizeHint());
        const ChartLayout& layout = chart.chartLayout();
        QCOMPARE(layout.pointCount, 0);
        QVERIFY(layout.message);
        QCOMPARE(layout.message->text, QStringLiteral("Журнал пуст"));
        QVERIFY(layout.valueTicks.empty() && layout.legend.empty());
        QCOMPARE(layout.nearestPoint(100), -1);
        QCOMPARE(chart.pointText(0), QString());
        QTest::keyClick(&chart, Qt::Key_End);
        QCOMPARE(chart.currentPoint(), -1);
    }

    // The only point stands at the plot's centre. Any x across the 640-pixel widget, even outside
    // the plot, finds it, and a single year tick labelled 1999 is drawn.
    void oneEntryStandsInTheMiddle() {
        LineChart chart;
        chart.setData(hardCases().at("one entry"));
        chart.resize(640, 360);
        const ChartLayout& layout = chart.chartLayout();
        QCOMPARE(layout.xOf(0), layout.plot.center().x());
        for (const double x : {0.0, layout.plot.left(), layout.plot.right(), 639.0})
            QCOMPARE(layout.nearestPoint(x), 0);
        QCOMPARE(layout.yearTicks.size(), std::size_t{1});
        QCOMPARE(layout.yearTicks[0].label->text, QStringLiteral("1999"));
    }

    // There are 12 points, so End goes to 11. Left from 0 stays at 0, so movement is clamped at
    // the ends. The accessible description follows the current point's tooltip text.
    void keysWalkThePoints() {
        LineChart chart;
        chart.setData(hardCases().at("negative net worth"));
        chart.resize(640, 360);
        QTest::keyClick(&chart, Qt::Key_End);
        QCOMPARE(chart.currentPoint(), 11);
        QTest::keyClick(&chart, Qt::Key_Left);
        QCOMPARE(chart.currentPoint(), 10);
        QCOMPARE(chart.accessibleDescription(), chart.pointText(10));
        QTest::keyClick(&chart, Qt::Key_Home);
        QCOMPARE(chart.currentPoint(), 0);
        QTest::keyClick(&chart, Qt::Key_Left);
        QCOMPARE(chart.currentPoint(), 0);
        QTest::keyClick(&chart, Qt::Key_Right);
        QCOMPARE(chart.currentPoint(), 1);
    }

    // Of 21 marks, 20 are placed and the one at 25 is dropped. Between 4 and 19 of them keep
    // labels, which are spread over two rows. Point 1's rank ends its tooltip whether or not its
    // label found room.
    void crowdedMarksDropLabelsNotLines() {
        LineChart chart;
        chart.setData(hardCases().at("crowded marks"));
        chart.resize(640, 360);
        const ChartLayout& layout = chart.chartLayout();
        QCOMPARE(layout.marks.size(), std::size_t{20});  // the one past the last point is left out
        const auto labelled = std::count_if(layout.marks.begin(), layout.marks.end(),
                                            [](const MarkPlace& m) { return m.label.has_value(); });
        QVERIFY(labelled >= 4 && labelled < 20);
        QCOMPARE(layout.markRows, 2);
        // A mark without room for its label is still told under the mouse.
        QVERIFY(chart.pointText(1).endsWith(QStringLiteral("Мелкий торговец")));
    }
};

}  // namespace delovar::qt::testing

// `QTEST_MAIN` makes the application and runs `initTestCase`, then every other private slot.
QTEST_MAIN(delovar::qt::testing::LineChartTest)
#include "line_chart_test.moc"
