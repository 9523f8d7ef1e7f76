#pragma once
// The journal's figures as the charts and lists show them: plain values made
// from a game's history and the records, with no widget in them.

#include <QString>
#include <QStringList>
#include <vector>

#include "play/play.h"
#include "qt/charts/chart_data.h"

namespace delovar::qt {

// Net worth, cash, deposit and loan, with a mark where the rank changed.
ChartData fortuneChart(const std::vector<HistoryEntry>& history);
// The ten companies' buy prices.
ChartData pricesChart(const std::vector<HistoryEntry>& history);
// The player's stakes in the ten companies, in percent.
ChartData stakesChart(const std::vector<HistoryEntry>& history);
// Season by season, latest first: a heading and what the player was told.
QString eventsHtml(const std::vector<HistoryEntry>& history);

// A row of the records table: place, name, ages, season and year, net
// worth, rank and the ending in words.
QStringList recordRow(std::size_t place, const Record& record);
// The ladder's name of a rank.
QString rankText(std::int32_t rank);
QStringList recordColumns();
QString endingText(const QString& ending);

}  // namespace delovar::qt
