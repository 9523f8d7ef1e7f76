// What the journal's windows hold: the records table, and the journal with
// its tabs of charts, events and records. Each shows the engine's journal
// and is shown again when its revision has changed.

import type { ChartData, ChartSeries } from "./chart";
import { formatNumber, LineChart } from "./chart";
import type { JournalJson, RecordJson } from "./contract";

type History = JournalJson["history"];

const kRecordsShown = 10;

// The companies as the history names their figures and the exchange their buttons.
const kCompanyKeys = ["microsoft", "ibm", "mechta", "oil", "microsystem", "creative", "ntt", "gramada", "misumi", "kodak"];
const kCompanyCaptions = ["Microsoft", "IBM", "CocaCola", "RussianOIL", "Microsystem", "Creative", "NTT", "Gramada", "Mitsumi", "Kodak"];
const kCompanyColours = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"];

const kEndings: { [ending: string]: string } = {
  bankruptcy: "банкротство",
  beating: "побили на улице",
  health: "подвело здоровье",
  "old-age": "умер от старости",
  accident: "несчастный случай",
  win: "победа",
  exit: "выход",
};

export const kRecordColumns = ["№", "Имя", "Лет в начале", "Лет в конце", "Когда", "Состояние", "Положение", "Чем кончилось"];
const kNumberColumns = new Set([0, 2, 3, 5]);

type RankName = (rank: number) => string;

class Figures {
  private readonly index = new Map<string, number>();

  constructor(names: string[]) {
    names.forEach((name, i) => this.index.set(name, i));
  }

  of(entry: History[number], name: string): number {
    const i = this.index.get(name);
    return i === undefined ? 0 : entry.figures[i] ?? 0;
  }
}

function seasonTitle(entry: History[number], figures: Figures): string {
  return `${entry.season} ${figures.of(entry, "god")}`;
}

function chartOf(journal: JournalJson, series: ChartSeries[]): ChartData {
  const figures = new Figures(journal.figures);
  return {
    years: journal.history.map((e) => figures.of(e, "god")),
    seasons: journal.history.map((e) => figures.of(e, "nomersezona")),
    titles: journal.history.map((e) => seasonTitle(e, figures)),
    series,
    marks: [],
    includeZero: true,
    sideBySide: false,
    emptyText: "Нет данных для графика",
  };
}

function seriesOf(journal: JournalJson, name: string, colour: string, figure: string): ChartSeries {
  const figures = new Figures(journal.figures);
  return { name, colour, values: journal.history.map((e) => figures.of(e, figure)) };
}

// Net worth, cash, deposit and loan, with a mark where the rank changed.
export function fortuneChart(journal: JournalJson): ChartData {
  const data = chartOf(journal, [
    seriesOf(journal, "Состояние", "#1f5fa8", "sostoyanie"),
    seriesOf(journal, "Наличные", "#2c8c2c", "nalichnie"),
    seriesOf(journal, "Вклад", "#d08a10", "bank"),
    seriesOf(journal, "Кредит", "#c02828", "kredit"),
  ]);
  const figures = new Figures(journal.figures);
  const history = journal.history;
  for (let i = 1; i < history.length; ++i) {
    const rank = figures.of(history[i], "polojenie");
    if (rank !== figures.of(history[i - 1], "polojenie")) data.marks.push({ point: i, label: `Положение ${rank}` });
  }
  return data;
}

function companyChart(journal: JournalJson, figure: string): ChartData {
  return chartOf(journal, kCompanyKeys.map((key, i) => seriesOf(journal, kCompanyCaptions[i], kCompanyColours[i], `${key}.${figure}`)));
}

export function pricesChart(journal: JournalJson): ChartData {
  return { ...companyChart(journal, "buyprice"), includeZero: false, emptyText: "Нет цен" };
}

// Many companies are held at the same percent, 0% above all: side by side, each line shows.
export function stakesChart(journal: JournalJson): ChartData {
  return { ...companyChart(journal, "percent"), sideBySide: true };
}

// Season by season, latest first: a heading and what the player was told.
function showEvents(holder: HTMLElement, journal: JournalJson): void {
  const figures = new Figures(journal.figures);
  holder.replaceChildren();
  for (let i = journal.history.length - 1; i >= 0; --i) {
    const entry = journal.history[i];
    const heading = document.createElement("h3");
    heading.textContent = seasonTitle(entry, figures);
    const start = document.createElement("p");
    start.textContent = `В начале сезона: состояние ${formatNumber(figures.of(entry, "sostoyanie"))}, ` +
      `наличные ${formatNumber(figures.of(entry, "nalichnie"))}, положение ${figures.of(entry, "polojenie")}, ` +
      `здоровье ${figures.of(entry, "zdorovie")}.`;
    holder.append(heading, start);
    if (entry.events.length === 0) continue;
    const list = document.createElement("ul");
    for (const event of entry.events) {
      const item = document.createElement("li");
      item.textContent = event.replace(/\r\n/g, "\n");
      list.append(item);
    }
    holder.append(list);
  }
  if (journal.history.length === 0) {
    const none = document.createElement("p");
    none.textContent = "Игра ещё не началась.";
    holder.append(none);
  }
}

export function recordRow(place: number, r: RecordJson, rankName: RankName): string[] {
  return [
    String(place + 1), r.name, String(r.firstAge), String(r.age), `${r.season} ${r.year}`,
    formatNumber(r.netWorth), rankName(r.rank) || String(r.rank), kEndings[r.ending] ?? r.ending,
  ];
}

// The best ten games, the one just ended marked, and how many were played and won.
export class RecordsView {
  readonly element: HTMLElement;
  private readonly body: HTMLTableSectionElement;
  private readonly counts: HTMLElement;

  constructor(holder: HTMLElement, private readonly rankName: RankName) {
    this.element = document.createElement("div");
    this.element.className = "records";
    const table = document.createElement("table");
    table.setAttribute("aria-label", "Лучшие игры");
    const head = table.createTHead().insertRow();
    kRecordColumns.forEach((column) => {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = column;
      head.append(cell);
    });
    this.body = table.createTBody();
    const scroller = document.createElement("div");
    scroller.className = "table-scroll";
    scroller.append(table);
    this.counts = document.createElement("p");
    this.counts.className = "counts";
    this.element.append(scroller, this.counts);
    holder.append(this.element);
  }

  show(journal: JournalJson): void {
    const records = journal.records;
    this.body.replaceChildren();
    records.best.slice(0, kRecordsShown).forEach((record, place) => {
      const row = this.body.insertRow();
      const justEnded = records.justEnded === place;
      if (justEnded) {
        row.className = "just-ended";
        row.title = "Эта игра";
      }
      recordRow(place, record, this.rankName).forEach((said, column) => {
        const cell = row.insertCell();
        cell.textContent = justEnded && column === 0 ? `▶ ${said}` : said;
        if (kNumberColumns.has(column)) cell.className = "number";
        if (column === 1) cell.title = said;
      });
    });
    let said = `Сыграно игр: ${records.played}, выиграно: ${records.won}.`;
    if (records.best.length === 0) said = "Ещё ни одна игра не закончена. " + said;
    if (records.justEnded !== null && records.justEnded >= kRecordsShown) said += ` Эта игра на ${records.justEnded + 1}-м месте.`;
    this.counts.textContent = said;
  }

  resize(): void {}
}

// Tabs "Состояние", "Биржа", "События" and "Рекорды".
export class JournalView {
  private readonly fortune = new LineChart("Состояние, наличные, вклад и кредит по сезонам");
  private readonly prices = new LineChart("Цены покупки акций по сезонам");
  private readonly stakes = new LineChart("Ваши доли в компаниях по сезонам, в процентах");
  private readonly events: HTMLElement;
  private readonly records: RecordsView;
  private readonly tabs: HTMLButtonElement[] = [];
  private readonly panels: HTMLElement[] = [];

  constructor(holder: HTMLElement, rankName: RankName) {
    const bar = document.createElement("div");
    bar.className = "tabs";
    bar.setAttribute("role", "tablist");
    const pages = document.createElement("div");
    pages.className = "tab-pages";
    this.events = document.createElement("div");
    this.events.className = "events";
    this.events.setAttribute("aria-label", "События по сезонам");
    this.events.tabIndex = 0;
    const exchange = document.createElement("div");
    exchange.className = "exchange";
    exchange.append(titled("Цена покупки 1% акций", this.prices.element), titled("Ваши доли акций, %", this.stakes.element));
    const recordsPage = document.createElement("div");
    this.records = new RecordsView(recordsPage, rankName);
    const named: [string, HTMLElement][] = [
      ["Состояние", this.fortune.element], ["Биржа", exchange], ["События", this.events], ["Рекорды", recordsPage],
    ];
    named.forEach(([caption, panel], i) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.setAttribute("role", "tab");
      tab.id = `journal-tab-${i}`;
      tab.textContent = caption;
      tab.addEventListener("click", () => this.choose(i));
      bar.append(tab);
      panel.classList.add("tab-page");
      panel.setAttribute("role", "tabpanel");
      panel.setAttribute("aria-labelledby", tab.id);
      pages.append(panel);
      this.tabs.push(tab);
      this.panels.push(panel);
    });
    bar.addEventListener("keydown", (event) => {
      const at = this.tabs.indexOf(document.activeElement as HTMLButtonElement);
      if (at < 0 || (event.key !== "ArrowRight" && event.key !== "ArrowLeft")) return;
      const next = (at + (event.key === "ArrowRight" ? 1 : this.tabs.length - 1)) % this.tabs.length;
      this.choose(next);
      this.tabs[next].focus();
    });
    holder.classList.add("journal");
    holder.append(bar, pages);
    this.choose(0);
  }

  private choose(index: number): void {
    this.tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      this.panels[i].hidden = i !== index;
    });
    this.resize();
  }

  show(journal: JournalJson): void {
    this.fortune.setData(fortuneChart(journal));
    this.prices.setData(pricesChart(journal));
    this.stakes.setData(stakesChart(journal));
    showEvents(this.events, journal);
    this.records.show(journal);
  }

  resize(): void {
    for (const chart of [this.fortune, this.prices, this.stakes]) chart.draw();
  }
}

// A chart under a line that says what it shows.
function titled(title: string, chart: HTMLElement): HTMLElement {
  const box = document.createElement("div");
  box.className = "titled";
  const label = document.createElement("div");
  label.className = "chart-title";
  label.textContent = title;
  box.append(label, chart);
  return box;
}
