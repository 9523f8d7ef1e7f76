/*
 * Formats the chart's texts: whole numbers with grouped digits, a point's season and year, and the
 * multi-line tooltip for a point. pointSummary builds on the other two: one line for the title,
 * one per shown series that has a value there, and one per mark at the point.
 */
#include "qt/charts/chart_text.h"

#include "play/play.h"

namespace delovar::qt {

QString groupedNumber(std::int64_t value) {
    // The magnitude as unsigned: the most negative value has no positive twin.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString digits = QString::number(magnitude);
    QString text;
    if (value < 0) text += QChar(0x2212);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits from it to the
        // end; for "1234567" (size 7) that is before i = 1 and i = 4, giving 1 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += QChar(0x202F);
        text += digits[i];
    }
    return text;
}

QString pointTitle(const ChartPoint& point) {
    const QString year = QString::number(point.year);
    // A season outside 1..kSeasonNames.size() gets the year alone, so seasonName is only ever
    // called with an index inside that range.
    if (point.season < 1 || point.season > static_cast<int>(kSeasonNames.size())) return year;
    const std::string_view season = seasonName(point.season);
    return QString::fromUtf8(season.data(), static_cast<qsizetype>(season.size())) + u' ' + year;
}

QString pointSummary(const ChartData& data, const std::vector<bool>& shown, int point) {
    if (point < 0 || point >= static_cast<int>(data.points.size())) return {};
    QStringList lines{pointTitle(data.points[static_cast<std::size_t>(point)])};
    const auto at = static_cast<std::size_t>(point);
    for (std::size_t s = 0; s < data.series.size(); ++s) {
        const ChartSeries& series = data.series[s];
        // A series past the end of shown counts as shown, as in the painter.
        if (s < shown.size() && !shown[s]) continue;
        // A series without a value at this point is left out of the tooltip rather than shown as
        // zero.
        if (at >= series.values.size()) continue;
        lines << series.name + QStringLiteral(": ") + groupedNumber(series.values[at]);
    }
    // Every mark at the point adds its label, so several marks there give several lines.
    for (const ChartMark& mark : data.marks)
        if (mark.point == point) lines << mark.label;
    return lines.join(u'\n');
}

}  // namespace delovar::qt
