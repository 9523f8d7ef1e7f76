// The charts' arithmetic and texts: round value scales, year label steps,
// numbers grouped by thousands, season titles.

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "qt/charts/chart_scale.h"
#include "qt/charts/chart_text.h"

// Lets QTest data columns carry 64-bit integers.
Q_DECLARE_METATYPE(std::int64_t)

namespace delovar::qt::testing {
namespace {

// 1, 2, 2.5 (from 10 up) and 5 times a power of ten, ascending.
std::vector<std::int64_t> roundSteps() {
    std::vector<std::int64_t> steps;
    // Multiplying before dividing keeps 2.5 steps exact: power 100 with 25 tenths gives 100 × 25 /
    // 10 = 250. The 2.5 step is skipped at power 1, where it is not an integer. The largest
    // product, 10^16 × 50, still fits in 64 bits, and the list ends at 5 × 10^16.
    for (std::int64_t power = 1; power <= 10'000'000'000'000'000; power *= 10)
        for (const std::int64_t tenths : {10, 20, 25, 50})
            if (power > 1 || tenths != 25) steps.push_back(power * tenths / 10);
    return steps;
}

}  // namespace

class ChartScaleTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a range and an interval budget, and then the expected low, high and step. For
    // example, "fortune" covers 0 to 10.8 million in at most 6 intervals: a step of 2 million
    // gives 0 to 12 million in exactly 6, while a step of 1 million would need 11.
    void valueScaleIsRound_data() {
        QTest::addColumn<std::int64_t>("minimum");
        QTest::addColumn<std::int64_t>("maximum");
        QTest::addColumn<int>("maxIntervals");
        QTest::addColumn<std::int64_t>("low");
        QTest::addColumn<std::int64_t>("high");
        QTest::addColumn<std::int64_t>("step");
        const std::int64_t int32Min = std::numeric_limits<std::int32_t>::min();
        const std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();
        QTest::newRow("fortune") << std::int64_t{0} << std::int64_t{10'800'000} << 6 << std::int64_t{0}
                                 << std::int64_t{12'000'000} << std::int64_t{2'000'000};
        QTest::newRow("start cash") << std::int64_t{0} << std::int64_t{100'000} << 10 << std::int64_t{0}
                                    << std::int64_t{100'000} << std::int64_t{10'000};
        // 0 to 95 in at most 4 intervals takes a step of 25, reaching 100 in four; a step of 20
        // would need five.
        QTest::newRow("quarters") << std::int64_t{0} << std::int64_t{95} << 4 << std::int64_t{0} << std::int64_t{100}
                                  << std::int64_t{25};
        // Debt down to int32 min, -2 147 483 648, needs a 64-bit scale: a step of 500 million
        // gives -2.5 billion to 500 million in 6 intervals, while 250 million would need 10.
        QTest::newRow("debt to the limit") << int32Min << std::int64_t{100'000} << 8 << std::int64_t{-2'500'000'000}
                                           << std::int64_t{500'000'000} << std::int64_t{500'000'000};
        QTest::newRow("whole 32-bit range") << int32Min << int32Max << 6 << std::int64_t{-3'000'000'000}
                                            << std::int64_t{3'000'000'000} << std::int64_t{1'000'000'000};
        // A single value is widened into a range around itself instead of giving a zero-width
        // scale.
        QTest::newRow("flat price") << std::int64_t{5000} << std::int64_t{5000} << 6 << std::int64_t{4400}
                                    << std::int64_t{5600} << std::int64_t{200};
        QTest::newRow("flat small") << std::int64_t{7} << std::int64_t{7} << 6 << std::int64_t{6} << std::int64_t{8}
                                    << std::int64_t{1};
        QTest::newRow("flat negative") << std::int64_t{-300} << std::int64_t{-300} << 6 << std::int64_t{-330}
                                       << std::int64_t{-270} << std::int64_t{10};
        // An all-zero range still gets a nonzero span, 0 to 1.
        QTest::newRow("all zero") << std::int64_t{0} << std::int64_t{0} << 6 << std::int64_t{0} << std::int64_t{1}
                                  << std::int64_t{1};
        // An interval budget of zero still yields a scale, here -1 to 1 on step 1.
        QTest::newRow("no room still two")
            << std::int64_t{-1} << std::int64_t{1} << 0 << std::int64_t{-1} << std::int64_t{1} << std::int64_t{1};
        // Reversed ends give the same scale as ordered ones.
        QTest::newRow("reversed") << std::int64_t{900} << std::int64_t{100} << 8 << std::int64_t{100}
                                  << std::int64_t{900} << std::int64_t{100};
    }
    void valueScaleIsRound() {
        QFETCH(std::int64_t, minimum);
        QFETCH(std::int64_t, maximum);
        QFETCH(int, maxIntervals);
        QFETCH(std::int64_t, low);
        QFETCH(std::int64_t, high);
        QFETCH(std::int64_t, step);
        const ValueScale scale = niceValueScale(minimum, maximum, maxIntervals);
        QCOMPARE(scale.low, low);
        QCOMPARE(scale.high, high);
        QCOMPARE(scale.step, step);
    }

    // Over many ranges: the scale covers the values on round ticks, keeps to
    // the allowed count, and no finer round step would have done.
    void valueScaleIsTheFinestThatFits() {
        const std::vector<std::int64_t> steps = roundSteps();
        // The ends span the 64-bit extremes, the scale limit, the 32-bit extremes and ordinary
        // values, so the pairs below cover clipped, huge and small ranges.
        const std::vector<std::int64_t> ends = {std::numeric_limits<std::int64_t>::min(),
                                                -kScaleValueLimit,
                                                std::numeric_limits<std::int32_t>::min(),
                                                -123'456'789,
                                                -100'000,
                                                -1,
                                                0,
                                                3,
                                                999,
                                                1000,
                                                77'777,
                                                10'000'000,
                                                std::numeric_limits<std::int32_t>::max(),
                                                kScaleValueLimit,
                                                std::numeric_limits<std::int64_t>::max()};
        for (const std::int64_t minimum : ends) {
            for (const std::int64_t maximum : ends) {
                // Only pairs with maximum above minimum are tried.
                if (maximum <= minimum) continue;
                for (const int maxIntervals : {2, 3, 5, 8, 13}) {
                    const ValueScale scale = niceValueScale(minimum, maximum, maxIntervals);
                    const QByteArray what = QByteArray::number(qint64(minimum)) + ".." +
                                            QByteArray::number(qint64(maximum)) + " in " +
                                            QByteArray::number(maxIntervals);
                    // The scale only has to cover the range clipped to plus or minus
                    // kScaleValueLimit; a minimum of int64 min is checked as -kScaleValueLimit.
                    const std::int64_t shownMin = std::max(minimum, -kScaleValueLimit);
                    const std::int64_t shownMax = std::min(maximum, kScaleValueLimit);
                    QVERIFY2(scale.low <= shownMin && scale.high >= shownMax, what);
                    // Both ends must be whole multiples of the step.
                    QVERIFY2(scale.low % scale.step == 0 && scale.high % scale.step == 0, what);
                    QVERIFY2(scale.intervals() >= 1 && scale.intervals() <= maxIntervals, what);
                    // The step must be one of the round steps, which also gives the next finer
                    // one.
                    const auto found = std::find(steps.begin(), steps.end(), scale.step);
                    QVERIFY2(found != steps.end(), what);
                    // A single value (both ends beyond the limit) is widened on purpose.
                    if (found == steps.begin() || shownMin == shownMax) continue;
                    const std::int64_t finer = *(found - 1);
                    // floorTo and ceilTo round towards minus and plus infinity, because C++
                    // division truncates towards zero. For v = -7 and finer = 5: -7 / 5 = -1 and
                    // -7 % 5 = -2 < 0, so the floor is -10. For v = 7: 7 / 5 = 1 and 2 > 0, so the
                    // ceiling is 10.
                    const auto floorTo = [&](std::int64_t v) { return (v / finer - (v % finer < 0)) * finer; };
                    const auto ceilTo = [&](std::int64_t v) { return (v / finer + (v % finer > 0)) * finer; };
                    // The next finer round step must need more intervals than allowed, which shows
                    // the chosen step is the finest that fits. For 0 to 10.8 million with step 2
                    // million, the finer 1 million needs 11 intervals, more than 6.
                    QVERIFY2((ceilTo(shownMax) - floorTo(shownMin)) / finer > maxIntervals, what);
                }
            }
        }
    }

    // In each row, the expected step times pixelsPerYear reaches labelSpace, while the next
    // smaller step in 1, 2, 5, 10, … does not. For 7.7 pixels, 5 × 7.7 = 38.5 falls short of 40,
    // but 10 × 7.7 = 77 does not. A width of zero gives 100 000.
    void yearStepLeavesRoomForLabels_data() {
        QTest::addColumn<double>("pixelsPerYear");
        QTest::addColumn<double>("labelSpace");
        QTest::addColumn<int>("step");
        QTest::newRow("every year") << 100.0 << 40.0 << 1;
        QTest::newRow("exactly wide enough") << 40.0 << 40.0 << 1;
        QTest::newRow("every second") << 30.0 << 40.0 << 2;
        QTest::newRow("every fifth") << 10.0 << 40.0 << 5;
        QTest::newRow("400 seasons on 800 pixels") << 7.7 << 40.0 << 10;
        QTest::newRow("a century") << 0.5 << 40.0 << 100;
        QTest::newRow("no width at all") << 0.0 << 40.0 << 100'000;
    }
    void yearStepLeavesRoomForLabels() {
        QFETCH(double, pixelsPerYear);
        QFETCH(double, labelSpace);
        QFETCH(int, step);
        QCOMPARE(niceYearStep(pixelsPerYear, labelSpace), step);
    }

    void numbersAreGroupedByThousands_data() {
        QTest::addColumn<std::int64_t>("value");
        QTest::addColumn<QString>("text");
        // Groups are joined by U+202F, a narrow no-break space, and negatives start with U+2212,
        // the minus sign, not an ASCII hyphen.
        const QString space(QChar(0x202F));
        const QString minus(QChar(0x2212));
        QTest::newRow("zero") << std::int64_t{0} << QStringLiteral("0");
        QTest::newRow("three digits") << std::int64_t{999} << QStringLiteral("999");
        QTest::newRow("thousand") << std::int64_t{1000} << "1" + space + "000";
        QTest::newRow("start cash") << std::int64_t{100'000} << "100" + space + "000";
        QTest::newRow("ten million") << std::int64_t{10'000'000} << "10" + space + "000" + space + "000";
        QTest::newRow("minus one") << std::int64_t{-1} << minus + "1";
        QTest::newRow("debt") << std::int64_t{-5000} << minus + "5" + space + "000";
        QTest::newRow("int32 max") << std::int64_t{2'147'483'647}
                                   << "2" + space + "147" + space + "483" + space + "647";
        QTest::newRow("int32 min") << std::int64_t{-2'147'483'648}
                                   << minus + "2" + space + "147" + space + "483" + space + "648";
        // int64 min, whose magnitude is larger than int64 max, must still print in full.
        QTest::newRow("int64 min") << std::numeric_limits<std::int64_t>::min()
                                   << minus + QStringList{"9", "223", "372", "036", "854", "775", "808"}.join(space);
    }
    void numbersAreGroupedByThousands() {
        QFETCH(std::int64_t, value);
        QFETCH(QString, text);
        QCOMPARE(groupedNumber(value), text);
    }

    // Seasons 1 to 4 are named before the year; 0 and 5 fall outside and give the year alone.
    void pointTitleNamesTheSeason_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("season");
        QTest::addColumn<QString>("title");
        QTest::newRow("spring") << 1999 << 1 << QStringLiteral("Весна 1999");
        QTest::newRow("winter") << 2000 << 4 << QStringLiteral("Зима 2000");
        QTest::newRow("no season") << 2001 << 0 << QStringLiteral("2001");
        QTest::newRow("past winter") << 2001 << 5 << QStringLiteral("2001");
    }
    void pointTitleNamesTheSeason() {
        QFETCH(int, year);
        QFETCH(int, season);
        QFETCH(QString, title);
        QCOMPARE(pointTitle({year, season}), title);
    }
};

}  // namespace delovar::qt::testing

// QTEST_APPLESS_MAIN creates no QApplication, since these checks need only arithmetic and strings.
QTEST_APPLESS_MAIN(delovar::qt::testing::ChartScaleTest)
#include "chart_scale_test.moc"
