/*
 * Turns a game's history entries and its records into plain chart data, HTML and table text for
 * the journal's widgets. Every chart takes its points from the "god" and "nomersezona" figures of
 * each entry, and its series from other figures looked up by name, so all of a chart's lists
 * follow the history's order and length. The company charts make one series per company from a
 * company key joined to a figure name. eventsHtml lists the seasons newest first. The record
 * helpers turn stored ending names and rank numbers into words, or keep the raw value when there
 * is none.
 */
#include "qt/journal_charts.h"

#include <QLocale>
#include <array>

#include "play/play.h"

namespace delovar::qt {
namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The name must be one that historyFigure finds, because its result is dereferenced with no check.
std::int32_t figure(const HistoryEntry& entry, std::string_view name) { return entry.figures[*historyFigure(name)]; }

// One point per entry, in history order, so the points and every series made from the same history
// have the same length and the same indices.
std::vector<ChartPoint> points(const std::vector<HistoryEntry>& history) {
    std::vector<ChartPoint> list;
    for (const HistoryEntry& entry : history) list.push_back({figure(entry, "god"), figure(entry, "nomersezona")});
    return list;
}

ChartSeries series(const std::vector<HistoryEntry>& history, const QString& name, QColor colour,
                   const std::string& figureName) {
    ChartSeries s{name, colour, {}};
    for (const HistoryEntry& entry : history) s.values.push_back(figure(entry, figureName));
    return s;
}

// A colour for each company, in the order of kCompanyCaptions.
const std::array<QColor, 10> kCompanyColours = {
    QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e), QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
    QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f),
    QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf)};

// Each company's figure name is its key, a dot and figureName, so key K with "percent" reads
// "K.percent". Keys, captions and colours are taken at the same index, so the key list must hold
// no more than the ten colours.
ChartData companyChart(const std::vector<HistoryEntry>& history, const char* figureName, bool includeZero) {
    ChartData data;
    data.points = points(history);
    for (std::size_t i = 0; i < kCompanyKeys.size(); ++i)
        data.series.push_back(series(history, text(kCompanyCaptions[i]), kCompanyColours[i],
                                     std::string(kCompanyKeys[i]) + "." + figureName));
    data.includeZero = includeZero;
    return data;
}

// For example, season "S" with a "god" figure of 3 gives "S 3".
QString seasonTitle(const HistoryEntry& entry) {
    return QString::fromStdString(entry.season) + QLatin1Char(' ') + QString::number(figure(entry, "god"));
}

}  // namespace

ChartData fortuneChart(const std::vector<HistoryEntry>& history) {
    ChartData data;
    data.points = points(history);
    data.series = {series(history, QStringLiteral("Состояние"), QColor(0x1f, 0x5f, 0xa8), "sostoyanie"),
                   series(history, QStringLiteral("Наличные"), QColor(0x2c, 0x8c, 0x2c), "nalichnie"),
                   series(history, QStringLiteral("Вклад"), QColor(0xd0, 0x8a, 0x10), "bank"),
                   series(history, QStringLiteral("Кредит"), QColor(0xc0, 0x28, 0x28), "kredit")};
    // Starts at 1 because each entry is compared with the one before it. For "polojenie" values 1,
    // 1, 2 there is one mark, at index 2, reading "Положение 2". A history of zero or one entry
    // gets no marks.
    for (std::size_t i = 1; i < history.size(); ++i) {
        const std::int32_t rank = figure(history[i], "polojenie");
        if (rank != figure(history[i - 1], "polojenie"))
            data.marks.push_back({static_cast<int>(i), QStringLiteral("Положение %1").arg(rank)});
    }
    return data;
}

ChartData pricesChart(const std::vector<HistoryEntry>& history) { return companyChart(history, "buyprice", false); }

// Many companies are held at the same percent, 0% above all: side by side,
// each line shows.
ChartData stakesChart(const std::vector<HistoryEntry>& history) {
    ChartData data = companyChart(history, "percent", true);
    data.sideBySide = true;
    return data;
}

QString eventsHtml(const std::vector<HistoryEntry>& history) {
    QString html;
    // Counts down from the last index to 0 without unsigned wrap-around; an empty history skips
    // the loop.
    for (std::size_t i = history.size(); i-- > 0;) {
        const HistoryEntry& entry = history[i];
        html += QStringLiteral("<h3>%1</h3>").arg(seasonTitle(entry).toHtmlEscaped());
        const QLocale russian(QLocale::Russian);
        // The two-string arg fills %1 and %2, then the two integer args fill %3 and %4 in turn.
        // Only net worth and cash go through the locale for digit grouping.
        html += QStringLiteral("<p>В начале сезона: состояние %1, наличные %2, положение %3, здоровье %4.</p>")
                    .arg(russian.toString(figure(entry, "sostoyanie")), russian.toString(figure(entry, "nalichnie")))
                    .arg(figure(entry, "polojenie"))
                    .arg(figure(entry, "zdorovie"));
        if (entry.events.empty()) continue;
        html += QStringLiteral("<ul>");
        for (const std::string& event : entry.events)
            html += QStringLiteral("<li>%1</li>").arg(QString::fromStdString(event).toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    // Empty only for an empty history, since every entry adds at least a heading.
    if (html.isEmpty()) html = QStringLiteral("<p>Игра ещё не началась.</p>");
    return html;
}

QString endingText(const QString& ending) {
    static const std::array<std::pair<std::string_view, const char*>, 7> kEndings = {{
        {kEndedBankrupt, "банкротство"},
        {kEndedBeaten, "побили на улице"},
        {kEndedIll, "подвело здоровье"},
        {kEndedOld, "умер от старости"},
        {kEndedAccident, "несчастный случай"},
        {kEndedWon, "победа"},
        {kEndedExit, "выход"},
    }};
    // A stored name with no match in the table is returned unchanged.
    for (const auto& [name, said] : kEndings)
        if (ending == text(name)) return QString::fromUtf8(said);
    return ending;
}

// A number that is no step, from a records file of another make, stays a number.
QString rankText(std::int32_t rank) {
    const std::string_view name = rankName(rank);
    return name.empty() ? QString::number(rank) : text(name);
}

QStringList recordColumns() {
    return {QStringLiteral("№"),           QStringLiteral("Имя"),          QStringLiteral("Лет в начале"),
            QStringLiteral("Лет в конце"), QStringLiteral("Когда"),        QStringLiteral("Состояние"),
            QStringLiteral("Положение"),   QStringLiteral("Чем кончилось")};
}

// place counts from zero and is shown from one: place 0 shows "1".
QStringList recordRow(std::size_t place, const Record& r) {
    const QLocale russian(QLocale::Russian);
    return {QString::number(place + 1),
            QString::fromStdString(r.name),
            QString::number(r.firstAge),
            QString::number(r.age),
            QString::fromStdString(r.season) + QLatin1Char(' ') + QString::number(r.year),
            russian.toString(r.netWorth),
            rankText(r.rank),
            endingText(QString::fromStdString(r.ending))};
}

}  // namespace delovar::qt
