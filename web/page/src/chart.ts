// A line chart of a few series over the seasons of a game, in SVG: a legend
// whose entries show or hide their series, axes in years and round values,
// the zero line with the red below it, marks (a new rank), and the values
// of a season under the pointer.

export interface ChartSeries {
  name: string;
  colour: string;
  values: number[];
}

export interface ChartData {
  years: number[];  // each point's year
  seasons: number[];  // each point's season, 1 "Весна" .. 4 "Зима"
  titles: string[];  // each point's name ("Весна 1999")
  series: ChartSeries[];
  marks: { point: number; label: string }[];
  includeZero: boolean;  // money is read against zero; prices on their own range
  sideBySide: boolean;   // lines at one value drawn side by side rather than over each other
  emptyText: string;
}

const kSvg = "http://www.w3.org/2000/svg";
const kFont = 11;

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: { [name: string]: string | number } = {}): SVGElementTagNameMap[K] {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  return made;
}

function text(x: number, y: number, said: string, attributes: { [name: string]: string | number } = {}): SVGTextElement {
  const made = svg("text", { x, y, "font-size": kFont, ...attributes });
  made.textContent = said;
  return made;
}

export function formatNumber(value: number): string {
  return value.toLocaleString("ru-RU");
}

// Round ticks over [low, high]: steps of 1, 2 or 5 times a power of ten.
export function valueTicks(low: number, high: number, most: number): { low: number; high: number; step: number } {
  if (high <= low) high = low + 1;
  const rough = (high - low) / Math.max(1, most);
  const power = Math.pow(10, Math.floor(Math.log10(rough)));
  const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= rough) ?? 10 * power;
  const whole = Math.max(1, Math.round(step));
  return { low: Math.floor(low / whole) * whole, high: Math.ceil(high / whole) * whole, step: whole };
}

export class LineChart {
  readonly element: HTMLElement;
  private data: ChartData | null = null;
  private readonly hidden = new Set<string>();
  private readonly tip: HTMLElement;

  constructor(label: string) {
    this.element = document.createElement("div");
    this.element.className = "chart";
    this.element.setAttribute("role", "img");
    this.element.setAttribute("aria-label", label);
    this.tip = document.createElement("div");
    this.tip.className = "chart-tip";
    this.tip.hidden = true;
  }

  setData(data: ChartData): void {
    this.data = data;
    this.draw();
  }

  draw(): void {
    const data = this.data;
    const width = this.element.clientWidth;
    const height = this.element.clientHeight;
    this.element.replaceChildren();
    if (!data || width < 40 || height < 40) return;
    const root = svg("svg", { width, height, viewBox: `0 0 ${width} ${height}` });
    this.element.append(root, this.tip);

    // The legend, wrapped onto as many rows as it needs.
    let x = 8, y = 8;
    const rowHeight = kFont + 8;
    for (const series of data.series) {
      const entryWidth = 30 + series.name.length * 6.5 + 16;
      if (x + entryWidth > width && x > 8) {
        x = 8;
        y += rowHeight;
      }
      const shown = !this.hidden.has(series.name);
      const entry = svg("g", { class: shown ? "legend" : "legend off", role: "button", tabindex: 0, "aria-pressed": String(shown) });
      entry.append(
        svg("rect", { x, y, width: entryWidth, height: rowHeight, fill: "transparent" }),
        svg("line", { x1: x + 2, y1: y + rowHeight / 2, x2: x + 20, y2: y + rowHeight / 2, stroke: series.colour, "stroke-width": 2 }),
        svg("circle", { cx: x + 11, cy: y + rowHeight / 2, r: 3, fill: series.colour }),
        text(x + 26, y + rowHeight / 2 + 4, series.name),
      );
      const toggle = () => {
        if (shown) this.hidden.add(series.name);
        else this.hidden.delete(series.name);
        this.draw();
      };
      entry.addEventListener("click", toggle);
      entry.addEventListener("keydown", (event) => (event.key === "Enter" || event.key === " ") && (event.preventDefault(), toggle()));
      root.append(entry);
      x += entryWidth;
    }
    const shownSeries = data.series.filter((s) => !this.hidden.has(s.name));
    const count = data.years.length;
    const markRoom = data.marks.length > 0 ? kFont + 6 : 0;
    const plot = { left: 58, top: y + rowHeight + 10 + markRoom, right: width - 14, bottom: height - 22 };
    if (count === 0 || shownSeries.length === 0 || plot.bottom - plot.top < 20) {
      root.append(text(width / 2, (plot.top + height) / 2, data.emptyText, { "text-anchor": "middle", class: "empty" }));
      return;
    }

    const values = shownSeries.flatMap((s) => s.values);
    let low = Math.min(...values), high = Math.max(...values);
    if (data.includeZero) {
      low = Math.min(low, 0);
      high = Math.max(high, 0);
    }
    const ticks = valueTicks(low, high, Math.max(2, Math.floor((plot.bottom - plot.top) / 40)));
    // Lines drawn side by side keep room for their spread inside the plot.
    const inset = data.sideBySide ? (shownSeries.length * 1.5) / 2 + 1 : 0;
    const yOf = (v: number) =>
      plot.bottom - inset - ((v - ticks.low) / (ticks.high - ticks.low)) * (plot.bottom - plot.top - 2 * inset);
    const step = count > 1 ? (plot.right - plot.left) / (count - 1) : 0;
    const xOf = (point: number) => (count > 1 ? plot.left + step * point : (plot.left + plot.right) / 2);

    // Below zero the plot is tinted, as money owed.
    if (ticks.low < 0) {
      const zero = Math.min(yOf(0), plot.bottom);
      root.append(svg("rect", { x: plot.left, y: zero, width: plot.right - plot.left, height: plot.bottom - zero, class: "below-zero" }));
    }
    for (let v = ticks.low; v <= ticks.high; v += ticks.step) {
      root.append(
        svg("line", { x1: plot.left, y1: yOf(v), x2: plot.right, y2: yOf(v), class: v === 0 ? "zero" : "grid" }),
        text(plot.left - 6, yOf(v) + 4, formatNumber(v), { "text-anchor": "end", class: "tick" }),
      );
    }
    // A year's first point: a grid line, labelled where there is room.
    let lastLabel = -Infinity;
    for (let point = 0; point < count; ++point) {
      if (point > 0 && data.years[point] === data.years[point - 1]) continue;
      const px = xOf(point);
      root.append(svg("line", { x1: px, y1: plot.top, x2: px, y2: plot.bottom, class: "grid" }));
      if (px - lastLabel < 36) continue;
      lastLabel = px;
      root.append(text(px, plot.bottom + 15, String(data.years[point]), { "text-anchor": "middle", class: "tick" }));
    }
    root.append(svg("rect", { x: plot.left, y: plot.top, width: plot.right - plot.left, height: plot.bottom - plot.top, class: "frame" }));
    let lastMark = -Infinity;
    for (const mark of data.marks) {
      const px = xOf(mark.point);
      root.append(svg("line", { x1: px, y1: plot.top - markRoom + 2, x2: px, y2: plot.bottom, class: "mark" }));
      if (px - lastMark < 90) continue;  // crowded: the point's values still tell it
      lastMark = px;
      root.append(text(Math.min(px + 3, width - 90), plot.top - 4, mark.label, { class: "mark-label" }));
    }
    shownSeries.forEach((series, i) => {
      const offset = data.sideBySide ? (i - (shownSeries.length - 1) / 2) * 1.5 : 0;
      const points = series.values.map((v, p) => `${xOf(p).toFixed(1)},${(yOf(v) + offset).toFixed(1)}`);
      root.append(svg("polyline", { points: points.join(" "), fill: "none", stroke: series.colour, "stroke-width": 2 }));
      if (step >= 6)
        for (const p of points) {
          const [cx, cy] = p.split(",");
          root.append(svg("circle", { cx, cy, r: 2.5, fill: series.colour }));
        }
    });
    const cursor = svg("line", { x1: 0, y1: plot.top, x2: 0, y2: plot.bottom, class: "cursor", visibility: "hidden" });
    root.append(cursor);
    root.addEventListener("pointermove", (event) => {
      const box = root.getBoundingClientRect();
      const at = (event.clientX - box.left) * (width / box.width);
      const point = count > 1 ? Math.round((at - plot.left) / step) : 0;
      if (point < 0 || point >= count || at < plot.left - 10 || at > plot.right + 10) return this.hideTip(cursor);
      cursor.setAttribute("x1", String(xOf(point)));
      cursor.setAttribute("x2", String(xOf(point)));
      cursor.setAttribute("visibility", "visible");
      const lines = [data.titles[point], ...shownSeries.map((s) => `${s.name}: ${formatNumber(s.values[point] ?? 0)}`)];
      for (const mark of data.marks) if (mark.point === point) lines.push(mark.label);
      this.tip.textContent = lines.join("\n");
      this.tip.hidden = false;
      const left = xOf(point) * (box.width / width) + 12;
      this.tip.style.left = `${Math.min(left, box.width - this.tip.offsetWidth - 4)}px`;
      this.tip.style.top = `${plot.top + 4}px`;
    });
    root.addEventListener("pointerleave", () => this.hideTip(cursor));
  }

  private hideTip(cursor: SVGLineElement): void {
    this.tip.hidden = true;
    cursor.setAttribute("visibility", "hidden");
  }
}
