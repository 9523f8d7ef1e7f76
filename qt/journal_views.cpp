/*
 * Builds the journal's widgets: a records table with a line of counts under it, and a tab widget
 * with the fortune chart, the two exchange charts in a splitter, the events text and the records.
 * JournalView::show refills every tab from one Journal through the helpers in journal_charts, and
 * passes the journal on to the records view. Both show methods remember the journal's revision
 * they last showed and return at once when it has not changed, so calling them again with an
 * unchanged journal costs nothing.
 */
#include "qt/journal_views.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/charts/line_chart.h"
#include "qt/journal_charts.h"

namespace delovar::qt {
namespace {

// A just-ended game placed lower than this is reported in the counts line instead of in the table.
constexpr int kRecordsShown = 10;
// Must match the position of "Имя" in recordColumns.
constexpr int kNameColumn = 1;

// A chart under a line that says what it shows: the exchange's two charts
// share their legend's names.
QWidget* titled(const QString& title, QWidget* chart) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(title);
    label->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(label);
    // Stretch 1 gives the chart all the spare height, while the label keeps its own height.
    layout->addWidget(chart, 1);
    return box;
}

}  // namespace

RecordsView::RecordsView(QWidget* parent) : QWidget(parent), table_(new QTableWidget(this)), counts_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    table_->setObjectName(QStringLiteral("recordstable"));
    table_->setAccessibleName(QStringLiteral("Лучшие игры"));
    // The column count comes from recordColumns, so the header and every recordRow stay in step.
    table_->setColumnCount(static_cast<int>(recordColumns().size()));
    table_->setHorizontalHeaderLabels(recordColumns());
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setTextElideMode(Qt::ElideRight);
    // This must come after the call that sets every column, which would otherwise reset the name
    // column to fit its contents.
    table_->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    counts_->setObjectName(QStringLiteral("recordscounts"));
    layout->addWidget(table_);
    layout->addWidget(counts_);
}

void RecordsView::show(const Journal& journal) {
    // shown_ starts empty, so the first call always fills the table.
    if (shown_ == journal.revision()) return;
    shown_ = journal.revision();
    const RecordTable& records = journal.records();
    // For example, 3 stored records give 3 rows, and 25 give 10.
    const int rows = std::min<int>(kRecordsShown, static_cast<int>(records.best.size()));
    table_->clearContents();
    table_->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const auto place = static_cast<std::size_t>(row);
        const QStringList cells = recordRow(place, records.best[place]);
        // When justEnded holds no value, no row matches.
        const bool justEnded = journal.justEnded() == place;
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Place, the two ages, net worth and rank are right-aligned.
            const bool number = column == 0 || column == 2 || column == 3 || column == 5 || column == 6;
            item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (justEnded) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setBackground(palette().color(QPalette::Highlight).lighter(170));
                item->setToolTip(QStringLiteral("Эта игра"));
            }
            // A long name is cut short in its column; the tooltip holds it whole.
            if (column == kNameColumn) item->setToolTip(cells[column]);
            table_->setItem(row, column, item);
        }
        if (justEnded) table_->item(row, 0)->setText(QStringLiteral("▶ ") + cells[0]);
    }
    QString text = QStringLiteral("Сыграно игр: %1, выиграно: %2.").arg(records.played).arg(records.won);
    if (records.best.empty()) text = QStringLiteral("Ещё ни одна игра не закончена. ") + text;
    // For example, a game at index 12 adds "на 13-м месте".
    if (journal.justEnded() && *journal.justEnded() >= static_cast<std::size_t>(kRecordsShown))
        text += QStringLiteral(" Эта игра на %1-м месте.").arg(*journal.justEnded() + 1);
    counts_->setText(text);
}

// The widgets are made without a parent; addTab and the splitter take them over.
JournalView::JournalView(QWidget* parent)
    : QTabWidget(parent),
      fortune_(new LineChart),
      prices_(new LineChart),
      stakes_(new LineChart),
      events_(new QTextBrowser),
      records_(new RecordsView) {
    setObjectName(QStringLiteral("journaltabs"));
    fortune_->setObjectName(QStringLiteral("chartfortune"));
    fortune_->setAccessibleName(QStringLiteral("Состояние, наличные, вклад и кредит по сезонам"));
    prices_->setObjectName(QStringLiteral("chartprices"));
    prices_->setAccessibleName(QStringLiteral("Цены покупки акций по сезонам"));
    stakes_->setObjectName(QStringLiteral("chartstakes"));
    stakes_->setAccessibleName(QStringLiteral("Ваши доли в компаниях по сезонам, в процентах"));
    events_->setObjectName(QStringLiteral("events"));
    events_->setAccessibleName(QStringLiteral("События по сезонам"));
    records_->setObjectName(QStringLiteral("records"));

    auto* exchange = new QSplitter(Qt::Vertical);
    exchange->setObjectName(QStringLiteral("exchange"));
    // Neither exchange chart can be dragged down to nothing.
    exchange->setChildrenCollapsible(false);
    exchange->addWidget(titled(QStringLiteral("Цена покупки 1% акций"), prices_));
    exchange->addWidget(titled(QStringLiteral("Ваши доли акций, %"), stakes_));
    addTab(fortune_, QStringLiteral("&Состояние"));
    addTab(exchange, QStringLiteral("&Биржа"));
    addTab(events_, QStringLiteral("Со&бытия"));
    addTab(records_, QStringLiteral("&Рекорды"));
}

void JournalView::show(const Journal& journal) {
    if (shown_ == journal.revision()) return;
    shown_ = journal.revision();
    const auto& history = journal.history();
    fortune_->setData(fortuneChart(history));
    ChartData prices = pricesChart(history);
    // Only the prices chart sets its empty text here.
    prices.emptyText = QStringLiteral("Нет цен");
    prices_->setData(std::move(prices));
    stakes_->setData(stakesChart(history));
    events_->setHtml(eventsHtml(history));
    // The records view checks the revision itself as well.
    records_->show(journal);
}

}  // namespace delovar::qt
