#pragma once
// What the journal's windows hold: the records table, and the journal with
// its tabs of charts, events and records. Each shows a Journal and is shown
// again when the journal has changed.

#include <QTabWidget>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "play/play.h"

class QLabel;
class QTableWidget;
class QTextBrowser;

namespace delovar::qt {

class LineChart;

// The best ten games, the one just ended marked, and how many were played and won.
class RecordsView : public QWidget {
    Q_OBJECT

public:
    explicit RecordsView(QWidget* parent = nullptr);
    void show(const Journal& journal);
    QTableWidget* table() const { return table_; }
    QLabel* counts() const { return counts_; }

private:
    QTableWidget* table_;
    QLabel* counts_;
    std::optional<std::uint64_t> shown_;  // the journal's revision shown
};

// Tabs "Состояние", "Биржа", "События" and "Рекорды".
class JournalView : public QTabWidget {
    Q_OBJECT

public:
    explicit JournalView(QWidget* parent = nullptr);
    void show(const Journal& journal);

    LineChart* fortune() const { return fortune_; }
    LineChart* prices() const { return prices_; }
    LineChart* stakes() const { return stakes_; }
    QTextBrowser* events() const { return events_; }
    RecordsView* records() const { return records_; }

private:
    LineChart* fortune_;
    LineChart* prices_;
    LineChart* stakes_;
    QTextBrowser* events_;
    RecordsView* records_;
    std::optional<std::uint64_t> shown_;  // the journal's revision shown
};

}  // namespace delovar::qt
