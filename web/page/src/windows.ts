// A window drawn from its form: every control an element named after it
// (data-control), placed by its twips in the window's client area, below the
// menu bar of a form with menus. The window shows its model and reports the
// player's clicks, mouse moves and closing; it decides nothing itself.
// Showing a model touches only what changed since the last one.

import type { FormControlJson, ControlStateJson, FormJson, WindowJson } from "./contract";
import { names } from "./contract";
import { fitCaption, fitLineHeight, kWindowPoints, pointsToPx } from "./fit";
import { MenuBar } from "./menus";
import { spokenFor } from "./names";

export interface WindowActions {
  click(control: string): void;  // menu items too
  hover(control: string): void;
  close(): void;  // the close box, and Esc in a secondary window
}

// 15 twips make one pixel; edges are converted, not sizes, so that controls
// which meet in twips meet on screen.
export function px(twips: number): number {
  return Math.round(twips / 15);
}

interface Shown {
  text?: string;
  value?: number;
  visible?: boolean;
  enabled?: boolean;
}

interface ControlView {
  described: FormControlJson;
  element: HTMLElement;
  caption: HTMLElement;  // where its text goes (the element itself for most)
  shown: Shown;
}

const kSvg = "http://www.w3.org/2000/svg";

function place(element: HTMLElement, described: FormControlJson): void {
  const left = px(described.left);
  const top = px(described.top);
  // A check box's square is drawn as the desktop's, inside its box.
  const inset = described.kind === "CheckBox" ? 2 : 0;
  element.style.left = `${left + inset}px`;
  element.style.top = `${top + inset}px`;
  element.style.width = `${px(described.left + described.width) - left - 2 * inset}px`;
  element.style.height = `${px(described.top + described.height) - top - 2 * inset}px`;
}

function boxWidth(described: FormControlJson): number {
  return px(described.left + described.width) - px(described.left);
}

function boxHeight(described: FormControlJson): number {
  return px(described.top + described.height) - px(described.top);
}

// The game's texts break lines with "\r\n".
export function displayText(text: string): string {
  return text.replace(/\r\n/g, "\n");
}

export class FormView {
  readonly element: HTMLElement;
  readonly client: HTMLElement;
  readonly title: HTMLElement | null = null;
  private readonly controls = new Map<string, ControlView>();
  private readonly menuBar: MenuBar | null = null;
  private readonly defaultButton: ControlView | null = null;
  private hovered = "";
  private caption = "";

  constructor(readonly form: FormJson, private readonly actions: WindowActions) {
    const main = form.name === names.mainWindow;
    this.element = document.createElement("section");
    this.element.className = main ? "window main" : "window";
    this.element.dataset.window = form.name;
    this.element.setAttribute("aria-label", form.caption);
    if (!main) {
      this.title = this.makeTitleBar();
      this.element.append(this.title);
    }
    if (form.controls.some((c) => c.kind === "Menu")) {
      this.menuBar = new MenuBar(form, (item) => actions.click(item));
      this.element.append(this.menuBar.element);
    }
    this.client = document.createElement("div");
    this.client.className = "client";
    this.client.style.width = `${px(form.width)}px`;
    this.client.style.height = `${px(form.height)}px`;
    this.element.append(this.client);
    this.build();
    this.defaultButton = [...this.controls.values()].find((c) => c.described.defaultButton) ?? null;
    this.watch();
  }

  private makeTitleBar(): HTMLElement {
    const bar = document.createElement("div");
    bar.className = "titlebar";
    const caption = document.createElement("span");
    caption.className = "caption";
    caption.textContent = this.form.caption;
    bar.append(caption);
    if (this.form.closeBox) {
      const close = document.createElement("button");
      close.className = "closebox";
      close.type = "button";
      close.textContent = "✕";
      close.title = "Закрыть";
      close.setAttribute("aria-label", "Закрыть");
      close.addEventListener("click", () => this.actions.close());
      bar.append(close);
    }
    return bar;
  }

  // Frames first, so that every control finds its frame; the controls of
  // the window itself then lie over the frames.
  private build(): void {
    for (const frames of [true, false]) {
      for (const described of this.form.controls) {
        if ((described.kind === "Frame") !== frames || described.kind === "Menu" || described.kind === "MenuItem") continue;
        const holder = described.frame === "" ? this.client : this.controls.get(described.frame)?.element;
        if (!holder) throw new Error(`control ${described.name} of ${this.form.name} is in an unknown frame`);
        const view = this.createControl(described);
        holder.append(view.element);
        this.controls.set(described.name, view);
      }
    }
  }

  private createControl(described: FormControlJson): ControlView {
    let element: HTMLElement;
    let caption: HTMLElement | null = null;
    switch (described.kind) {
      case "Button": {
        const button = document.createElement("button");
        button.type = "button";
        caption = document.createElement("span");
        button.append(caption);
        element = button;
        break;
      }
      case "CheckBox": {
        const box = document.createElement("input");
        box.type = "checkbox";
        element = box;
        break;
      }
      case "TextBox": {
        const box = described.multiLine ? document.createElement("textarea") : document.createElement("input");
        box.readOnly = true;
        if (!described.multiLine) {
          const height = boxHeight(described);
          const framed = !described.faceColour && pointsToPx(kWindowPoints) * 1.17 <= height - 2;
          box.classList.toggle("framed", framed);
          box.classList.toggle("face", described.faceColour);
          box.style.fontSize = `${fitLineHeight(kWindowPoints, height - (framed ? 2 : 0))}px`;
        }
        element = box;
        break;
      }
      case "Label":
        element = document.createElement("div");
        caption = document.createElement("span");
        element.append(caption);
        break;
      case "Frame": {
        element = document.createElement("div");
        element.setAttribute("role", "group");
        caption = document.createElement("span");
        caption.className = "legend";
        element.append(caption);
        break;
      }
      case "Picture": {
        if (described.picture === "") {
          element = document.createElement("div");
          element.setAttribute("role", "img");
        } else {
          const image = document.createElement("img");
          image.src = `pictures/${described.picture}.svg`;
          image.draggable = false;
          // Until its drawing is there, a picture is an empty box.
          image.addEventListener("error", () => image.classList.add("missing"), { once: true });
          element = image;
        }
        break;
      }
      case "Line":
        element = this.createLine(described);
        break;
      default:
        throw new Error(`${described.kind} ${described.name} is no control of a window's client`);
    }
    element.classList.add("control", described.kind.toLowerCase());
    element.dataset.control = described.name;
    if (described.kind !== "Line") place(element, described);
    if (described.fontPoints > 0) element.style.fontSize = `${pointsToPx(described.fontPoints)}px`;
    if (described.tip !== "") element.title = described.tip;
    this.name(element, described);
    if (described.hiddenAtStart) element.hidden = true;
    return { described, element, caption: caption ?? element, shown: {} };
  }

  private name(element: HTMLElement, described: FormControlJson): void {
    if (described.kind === "Line") return;
    const spoken = spokenFor(described, this.form);
    if (spoken.name !== "") {
      if (element instanceof HTMLImageElement) element.alt = spoken.name;
      element.setAttribute("aria-label", spoken.name);
    }
    if (spoken.description !== "") element.setAttribute("aria-description", spoken.description);
  }

  // A line keeps X1 Y1 X2 Y2 in its place; it is drawn in a box around it.
  private createLine(described: FormControlJson): HTMLElement {
    const x1 = px(described.left), y1 = px(described.top), x2 = px(described.width), y2 = px(described.height);
    const left = Math.min(x1, x2), top = Math.min(y1, y2);
    const holder = document.createElement("div");
    holder.setAttribute("aria-hidden", "true");
    holder.style.left = `${left}px`;
    holder.style.top = `${top}px`;
    holder.style.width = `${Math.abs(x2 - x1) + 1}px`;
    holder.style.height = `${Math.abs(y2 - y1) + 1}px`;
    const svg = document.createElementNS(kSvg, "svg");
    svg.setAttribute("width", "100%");
    svg.setAttribute("height", "100%");
    const line = document.createElementNS(kSvg, "line");
    line.setAttribute("x1", String(x1 - left + 0.5));
    line.setAttribute("y1", String(y1 - top + 0.5));
    line.setAttribute("x2", String(x2 - left + 0.5));
    line.setAttribute("y2", String(y2 - top + 0.5));
    svg.append(line);
    holder.append(svg);
    return holder;
  }

  private watch(): void {
    this.element.addEventListener("click", (event) => {
      const view = this.controlAt(event.target);
      if (!view) return;
      if (view.described.kind === "CheckBox") event.preventDefault();  // the game ticks it, not the browser
      if (view.described.kind === "Button" || view.described.kind === "CheckBox") this.actions.click(view.described.name);
    });
    this.element.addEventListener("mouseover", (event) => this.hoverAt(event.target));
    this.element.addEventListener("focusin", (event) => this.hoverAt(event.target));
    this.element.addEventListener("keydown", (event) => this.key(event));
  }

  private controlAt(target: EventTarget | null): ControlView | null {
    if (!(target instanceof Element)) return null;
    const element = target.closest<HTMLElement>("[data-control]");
    if (!element || !this.client.contains(element)) return null;
    return this.controls.get(element.dataset.control ?? "") ?? null;
  }

  private hoverAt(target: EventTarget | null): void {
    const view = this.controlAt(target);
    if (!view || view.described.name === this.hovered) return;
    this.hovered = view.described.name;
    this.actions.hover(view.described.name);
  }

  // The long press of a touch screen tells the hint as a mouse over it does.
  hoverControl(name: string): void {
    this.hovered = name;
    this.actions.hover(name);
  }

  private key(event: KeyboardEvent): void {
    if (event.key === "Escape" && this.form.closeBox && this.form.name !== names.mainWindow) {
      event.preventDefault();
      this.actions.close();
      return;
    }
    if (event.key === "Tab" && !event.ctrlKey && !event.altKey && !event.metaKey) {
      this.tab(event);
      return;
    }
    // Enter where no button has the focus presses the window's default button.
    const plain = !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey;
    if (event.key === "Enter" && plain && this.defaultButton && !(event.target instanceof HTMLButtonElement)) {
      if (this.defaultButton.element.hidden) return;
      event.preventDefault();
      this.actions.click(this.defaultButton.described.name);
    }
  }

  // Tab goes through the controls in the order of the form, as on the
  // desktop, not in the page's (a frame's controls are in the frame's
  // element); past the first or the last it leaves the window's controls.
  private tab(event: KeyboardEvent): void {
    const stops: HTMLElement[] = [];
    for (const described of this.form.controls) {
      if (described.kind !== "Button" && described.kind !== "CheckBox" && described.kind !== "TextBox") continue;
      const element = this.controls.get(described.name)?.element;
      if (element && element.tabIndex >= 0 && !(element as HTMLButtonElement).disabled && element.getClientRects().length > 0)
        stops.push(element);
    }
    const at = stops.indexOf(event.target as HTMLElement);
    const next = at < 0 ? undefined : stops[at + (event.shiftKey ? -1 : 1)];
    if (!next) return;
    event.preventDefault();
    next.focus();
  }

  menu(): MenuBar | null {
    return this.menuBar;
  }

  control(name: string): HTMLElement | null {
    return this.controls.get(name)?.element ?? null;
  }

  focusFirst(): void {
    const target = this.defaultButton && !this.defaultButton.element.hidden ? this.defaultButton.element : null;
    (target ?? this.element.querySelector<HTMLElement>("button:not([hidden]), input:not([hidden])"))?.focus({ preventScroll: true });
  }

  show(model: WindowJson): void {
    for (const [name, state] of Object.entries(model.controls)) {
      const view = this.controls.get(name);
      if (view) this.showControl(view, state);
    }
    this.menuBar?.show(model);
    if (model.caption !== this.caption) {
      this.caption = model.caption;
      if (this.title) this.title.querySelector(".caption")!.textContent = model.caption;
      this.element.setAttribute("aria-label", model.caption);
    }
  }

  private showControl(view: ControlView, state: ControlStateJson): void {
    const shown = view.shown;
    if (shown.visible !== state.visible) {
      shown.visible = state.visible;
      view.element.hidden = !state.visible;
    }
    if (shown.text !== state.text) {
      shown.text = state.text;
      this.showText(view, displayText(state.text));
    }
    if (view.described.kind === "CheckBox" && shown.value !== state.value) {
      shown.value = state.value;
      (view.element as HTMLInputElement).checked = state.value !== 0;
    }
  }

  private showText(view: ControlView, text: string): void {
    const described = view.described;
    const base = described.fontPoints > 0 ? described.fontPoints : kWindowPoints;
    switch (described.kind) {
      case "Button": {
        // Room the button's bevel takes on each side.
        const fit = fitCaption(text, boxWidth(described) - 6, boxHeight(described) - 4, base, true);
        view.caption.textContent = text;
        view.caption.style.fontSize = `${fit.px}px`;
        view.element.classList.toggle("wrap", fit.wrap);
        break;
      }
      case "Label": {
        const tall = boxHeight(described) >= 2 * pointsToPx(base) * 1.17;
        const fit = fitCaption(text, boxWidth(described), boxHeight(described), base, true);
        view.caption.textContent = text;
        view.element.setAttribute("aria-label", text.trim());  // a label is named by its caption
        view.element.style.fontSize = `${fit.px}px`;
        view.element.classList.toggle("wrap", fit.wrap);
        view.element.classList.toggle("tall", tall);
        break;
      }
      case "TextBox": {
        const box = view.element as HTMLInputElement | HTMLTextAreaElement;
        if (!described.multiLine) {
          const lineFont = fitLineHeight(kWindowPoints, boxHeight(described) - (box.classList.contains("framed") ? 2 : 0));
          const points = (lineFont * 72) / 96;
          box.style.fontSize = `${fitCaption(text, boxWidth(described) - 6, Infinity, points, false).px}px`;
        }
        box.value = text;
        break;
      }
      case "Frame":
        view.caption.textContent = text;
        view.element.setAttribute("aria-label", text);
        break;
      default:
        break;
    }
  }
}
