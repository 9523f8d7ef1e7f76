// The page: it implements the Host the engine calls, draws every open
// window from its model after every click and box, and sends the player's
// clicks, mouse moves and close boxes to the engine. It decides nothing of
// the game; the zoom, the casino's motion and the export of the game are
// the page's own matters, as the View menu is the desktop windows'.

import { inputBox, messageBox, questionBox } from "./boxes";
import type { Engine, FileChoice, FormJson, Host, Store, StoredKey, WindowJson } from "./contract";
import { names } from "./contract";
import { JournalView, RecordsView } from "./journal";
import { CasinoMotion } from "./motion";
import { ViewSettings } from "./view_settings";
import { FormView, px } from "./windows";

const kNoticeMs = 6000;
const kLongPressMs = 550;
const kMargin = 4;  // px kept free around a window that fills the viewport

// The View menu's items, which the page answers itself.
const kZoomIn = "mnuzoomin";
const kZoomOut = "mnuzoomout";
const kZoomNormal = "mnuzoomnormal";
const kImportPicker = "import-picker";
const kAnimation = "mnuanimation";

interface OpenWindow {
  view: FormView;
  holder: HTMLElement;  // scaled to the zoom, placed in the page
  journal: JournalView | RecordsView | null;
  moved: { left: number; top: number } | null;  // where the player dragged it
}

export interface PageOptions {
  keepsGames: boolean;
  freshData: boolean;
}

export class Page implements Host {
  engine: Engine | null = null;
  private readonly forms = new Map<string, FormJson>();
  private readonly open = new Map<string, OpenWindow>();
  private readonly settings = new ViewSettings();
  private readonly motion: CasinoMotion;
  private busy = false;
  private ended = false;
  private journalRevision = -1;
  private shownNotice: { text: string; hintUnder: string; timer: number } | null = null;
  private mainHint = "";
  private readonly backdrop: HTMLElement;

  constructor(private readonly desk: HTMLElement, private readonly store: Store, private readonly options: PageOptions) {
    this.motion = new CasinoMotion(() => this.settings.animation);
    this.backdrop = document.createElement("div");
    this.backdrop.className = "backdrop";
    this.backdrop.hidden = true;
    desk.append(this.backdrop);
    window.addEventListener("resize", () => this.arrange());
    document.addEventListener("keydown", (event) => this.key(event));
  }

  // A click or a close box is with the engine (a box may be open in it).
  isBusy(): boolean {
    return this.busy;
  }

  // Starts the program: the start's questions, or the kept game resumed.
  async start(engine: Engine, seed: number | undefined): Promise<void> {
    this.engine = engine;
    Object.assign(names, engine.names());
    for (const form of engine.forms()) this.forms.set(form.name, form);
    this.busy = true;
    try {
      await engine.start({ seed, keepsGames: this.options.keepsGames, storage: true });
    } finally {
      this.busy = false;
    }
    this.redraw();
  }

  // ---- drawing ----

  // Shows every open window as its model has it; windows opened since are
  // made, windows closed taken away.
  redraw(): void {
    const engine = this.engine;
    if (!engine || this.ended) return;
    const state = engine.windows();
    const shown = new Set<string>();
    for (const model of state.windows) {
      shown.add(model.name);
      const open = this.open.get(model.name) ?? this.openWindow(model.name);
      if (!open) continue;
      open.view.show(model);
      if (model.name === names.mainWindow) this.showMain(model, open.view);
    }
    for (const name of [...this.open.keys()]) if (!shown.has(name)) this.closeWindow(name);
    this.showJournal();
    this.arrange(state.windows);
    if (state.ended) this.programEnded();
  }

  private openWindow(name: string): OpenWindow | null {
    const form = this.forms.get(name);
    if (!form) return null;
    const view = new FormView(form, {
      click: (control) => void this.click(name, control),
      hover: (control) => this.hover(name, control),
      close: () => void this.closeByPlayerBox(name),
    });
    const holder = document.createElement("div");
    holder.className = name === names.mainWindow ? "holder main" : "holder";
    holder.append(view.element);
    this.desk.append(holder);
    let journal: JournalView | RecordsView | null = null;
    if (name === names.journalWindow) journal = new JournalView(view.client, (rank) => this.rankName(rank));
    if (name === names.recordsWindow) journal = new RecordsView(view.client, (rank) => this.rankName(rank));
    if (journal) {
      holder.classList.add("sizable");
      this.journalRevision = -1;
    }
    const open: OpenWindow = { view, holder, journal, moved: null };
    this.open.set(name, open);
    if (name === names.mainWindow) this.addPageItems(view);
    this.watchTouch(view);
    if (view.title) this.watchDrag(open);
    requestAnimationFrame(() => {
      if (!document.querySelector("dialog[open]")) view.focusFirst();
    });
    return open;
  }

  private closeWindow(name: string): void {
    const open = this.open.get(name);
    if (!open) return;
    this.open.delete(name);
    open.holder.remove();
  }

  private rankName(rank: number): string {
    return this.engine?.rankName(rank) ?? "";
  }

  private showJournal(): void {
    const windows = [...this.open.values()].filter((w) => w.journal);
    if (windows.length === 0 || !this.engine) return;
    const journal = this.engine.journal();
    if (journal.revision === this.journalRevision) return;
    this.journalRevision = journal.revision;
    for (const w of windows) w.journal!.show(journal);
  }

  // The main window: the notice over the hint line, and the View menu's state.
  private showMain(model: WindowJson, view: FormView): void {
    const hint = model.controls[names.hintLine]?.text ?? "";
    const line = view.control(names.hintLine) as HTMLInputElement | null;
    if (this.shownNotice && hint !== this.shownNotice.hintUnder) this.clearNotice();
    if (this.shownNotice && line) line.value = this.shownNotice.text;
    this.mainHint = hint;
    this.showViewState(view);
  }

  private showViewState(view: FormView): void {
    const bar = view.menu();
    if (!bar) return;
    bar.setChecked(kAnimation, this.settings.animation);
    bar.setEnabled(kZoomIn, this.settings.stepIn() !== this.settings.zoom && this.zoomFits(this.settings.stepIn()));
    bar.setEnabled(kZoomOut, this.settings.stepOut() !== this.settings.zoom);
    bar.setEnabled(kZoomNormal, this.zoomFits(1));
  }

  // ---- placing and scaling ----

  private viewport(): { width: number; height: number; top: number } {
    const bar = document.getElementById("page-notice");
    const top = bar && !bar.hidden ? bar.getBoundingClientRect().height : 0;
    return { width: document.documentElement.clientWidth, height: window.innerHeight - top, top };
  }

  // The window's size at a zoom of 1, with its title and menu bars.
  private naturalSize(open: OpenWindow): { width: number; height: number } {
    const element = open.view.element;
    return { width: element.offsetWidth, height: element.offsetHeight };
  }

  // The scale a window is drawn at: the zoom chosen, or less where the
  // viewport is smaller (a phone): the window keeps its layout, smaller.
  private scaleFor(open: OpenWindow): number {
    const room = this.viewport();
    const size = this.naturalSize(open);
    const fits = Math.min((room.width - 2 * kMargin) / size.width, (room.height - 2 * kMargin) / size.height);
    return Math.min(this.settings.zoom, fits);
  }

  private zoomFits(step: number): boolean {
    const room = this.viewport();
    for (const open of this.open.values()) {
      if (open.journal) continue;  // a window the player sizes takes the room there is
      const size = this.naturalSize(open);
      if (size.width * step > room.width - 2 * kMargin || size.height * step > room.height - 2 * kMargin) return false;
    }
    return true;
  }

  // Places every window: the main window at the top, the others over its
  // middle; a modal window over a backdrop that holds off the windows below.
  arrange(order: WindowJson[] | null = null): void {
    const names = order ? order.map((w) => w.name) : [...this.open.keys()];
    const room = this.viewport();
    let topModal = -1;
    if (order) order.forEach((w, i) => w.modal && (topModal = i));
    names.forEach((name, i) => {
      const open = this.open.get(name);
      if (!open) return;
      open.holder.style.zIndex = String(10 + 2 * i);
      const below = order !== null && topModal >= 0 && i < topModal;
      if (open.view.element.inert !== below) open.view.element.inert = below;
      this.place(open, room);
    });
    this.besideGameOver(room);
    this.backdrop.hidden = topModal < 0;
    if (topModal >= 0) this.backdrop.style.zIndex = String(9 + 2 * topModal);
  }

  // The records of a game just ended stand beside the game-over window, as
  // on the desktop, where the page is wide enough for both; otherwise the
  // records lie under it, to be seen once it closes.
  private besideGameOver(room: { width: number }): void {
    const gameOver = this.open.get(names.gameOverWindow);
    const records = this.open.get(names.recordsWindow);
    if (!gameOver || !records || gameOver.moved || records.moved) return;
    const widths = [gameOver.holder.offsetWidth, records.holder.offsetWidth];
    const both = widths[0] + kMargin + widths[1];
    if (both > room.width - 2 * kMargin) return;
    const left = (room.width - both) / 2;
    gameOver.holder.style.left = `${Math.round(left)}px`;
    records.holder.style.left = `${Math.round(left + widths[0] + kMargin)}px`;
  }

  private place(open: OpenWindow, room: { width: number; height: number; top: number }): void {
    const holder = open.holder;
    const element = open.view.element;
    let width: number, height: number;
    if (open.journal) {
      // A window the player sizes in the desktop takes what the page has.
      const form = open.view.form;
      width = Math.min(px(form.width) * this.settings.zoom, room.width - 2 * kMargin);
      height = Math.min(px(form.height) * this.settings.zoom + 24, room.height - 2 * kMargin);
      element.style.width = `${width}px`;
      element.style.height = `${height}px`;
      element.style.transform = "";
      open.view.client.style.width = "";
      open.view.client.style.height = "";
      open.journal.resize();
    } else {
      const scale = this.scaleFor(open);
      const size = this.naturalSize(open);
      element.style.transform = scale === 1 ? "" : `scale(${scale})`;
      width = size.width * scale;
      height = size.height * scale;
    }
    holder.style.width = `${width}px`;
    holder.style.height = `${height}px`;
    let left: number, top: number;
    if (open.view.form.name === names.mainWindow) {
      left = (room.width - width) / 2;
      top = room.top + kMargin;
    } else if (open.moved) {
      ({ left, top } = open.moved);
    } else {
      left = (room.width - width) / 2;
      top = room.top + Math.max(kMargin, (room.height - height) / 2);
    }
    // Wholly in the viewport, however the player dragged it.
    left = Math.max(kMargin, Math.min(left, room.width - width - kMargin));
    top = Math.max(room.top + kMargin, Math.min(top, room.top + room.height - height - kMargin));
    holder.style.left = `${Math.round(left)}px`;
    holder.style.top = `${Math.round(top)}px`;
  }

  private watchDrag(open: OpenWindow): void {
    const bar = open.view.title!;
    bar.addEventListener("pointerdown", (event) => {
      if ((event.target as Element).closest("button")) return;
      const start = { x: event.clientX, y: event.clientY, left: open.holder.offsetLeft, top: open.holder.offsetTop };
      bar.setPointerCapture(event.pointerId);
      const move = (e: PointerEvent) => {
        open.moved = { left: start.left + e.clientX - start.x, top: start.top + e.clientY - start.y };
        this.place(open, this.viewport());
      };
      const up = () => {
        bar.removeEventListener("pointermove", move);
        bar.removeEventListener("pointerup", up);
      };
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", up);
    });
  }

  // ---- the player's gestures ----

  async click(window: string, control: string): Promise<void> {
    if (!this.engine || this.busy || this.ended) return;
    if (window === names.mainWindow && this.viewCommand(control)) return;
    this.busy = true;
    try {
      await this.engine.click(window, control);
    } finally {
      this.busy = false;
    }
    this.redraw();
    await this.motion.play(this.open.get(names.casinoWindow)?.view ?? null);
  }

  private async closeByPlayerBox(window: string): Promise<void> {
    if (!this.engine || this.busy || this.ended) return;
    this.busy = true;
    try {
      await this.engine.closeByPlayer(window);
    } finally {
      this.busy = false;
    }
    this.redraw();
  }

  hover(window: string, control: string): void {
    if (!this.engine || this.busy || this.ended) return;
    this.engine.hover(window, control);
    this.redraw();
  }

  private viewCommand(item: string): boolean {
    switch (item) {
      case kZoomIn:
        if (this.zoomFits(this.settings.stepIn())) this.settings.setZoom(this.settings.stepIn());
        break;
      case kZoomOut:
        this.settings.setZoom(this.settings.stepOut());
        break;
      case kZoomNormal:
        if (this.zoomFits(1)) this.settings.setZoom(1);
        break;
      case kAnimation:
        this.settings.setAnimation(!this.settings.animation);
        break;
      default:
        return false;
    }
    this.arrange();
    const main = this.open.get(names.mainWindow);
    if (main) this.showViewState(main.view);
    return true;
  }

  // The menu items' keys, where the browser lets the page have them; only
  // while the main window is on top, as on the desktop.
  private key(event: KeyboardEvent): void {
    if (this.busy || this.ended || document.querySelector("dialog[open]")) return;
    const main = this.open.get(names.mainWindow);
    const bar = main?.view.menu();
    if (!main || !bar || main.view.element.inert) return;
    if (event.altKey && !event.ctrlKey && event.key.length === 1 && bar.openByLetter(event.key)) {
      event.preventDefault();
      return;
    }
    for (const described of main.view.form.controls) {
      if (described.kind !== "MenuItem" || described.keys === "") continue;
      if (!described.keys.split("; ").some((keys) => matchesKeys(event, keys))) continue;
      const item = bar.item(described.name);
      event.preventDefault();
      if (item && !item.hidden && !item.disabled) void this.click(names.mainWindow, described.name);
      return;
    }
  }

  // A long press on a touch screen tells a control's hint, as a mouse over it does.
  private watchTouch(view: FormView): void {
    let timer = 0;
    let pressed = false;
    view.client.addEventListener("touchstart", (event) => {
      const control = (event.target as Element).closest<HTMLElement>("[data-control]");
      if (!control) return;
      pressed = false;
      timer = window.setTimeout(() => {
        pressed = true;
        if (!this.busy) view.hoverControl(control.dataset.control!);
      }, kLongPressMs);
    }, { passive: true });
    const cancel = () => clearTimeout(timer);
    view.client.addEventListener("touchend", cancel);
    view.client.addEventListener("touchmove", cancel, { passive: true });
    view.client.addEventListener("contextmenu", (event) => {
      if (pressed) event.preventDefault();
    });
    // The press that told the hint is no click.
    view.client.addEventListener("click", (event) => {
      if (!pressed) return;
      pressed = false;
      event.stopPropagation();
      event.preventDefault();
    }, { capture: true });
  }

  // ---- the page's own items: the game in progress to a file and back ----

  private addPageItems(view: FormView): void {
    const bar = view.menu();
    if (!bar) return;
    bar.addPageItem("mnugame", "pageexport", "Экспорт игры в файл…", true, () => void this.exportGame());
    const importItem = bar.addPageItem("mnugame", "pageimport", "Импорт игры из файла…", false, () => void this.importGame());
    // A game imported here would be lost (a page of its own) or overwritten (another tab keeps the game).
    importItem.disabled = this.options.freshData || !this.options.keepsGames;
  }

  private async exportGame(): Promise<void> {
    const text = this.engine?.keptGameText() ?? null;
    if (text === null) {
      await messageBox("Экспорт игры", "Игра ещё не сохранена: сделайте ход и попробуйте снова.");
      return;
    }
    this.download("delovar-game.txt", new TextEncoder().encode(text));
  }

  private async importGame(): Promise<void> {
    // In the page until a file is chosen (a chooser closed unanswered leaves
    // it, for the next import to take away): some browsers open no chooser
    // for a file field outside the page.
    document.getElementById(kImportPicker)?.remove();
    const picker = document.createElement("input");
    picker.type = "file";
    picker.id = kImportPicker;
    picker.accept = ".txt,text/plain";
    picker.hidden = true;
    document.body.append(picker);
    const file = await new Promise<File | null>((resolve) => {
      picker.addEventListener("change", () => resolve(picker.files?.[0] ?? null));
      picker.click();
    });
    picker.remove();
    if (!file) return;
    const bytes = await this.broughtFile(file, "kept");
    if (typeof bytes === "string") {
      await messageBox("Импорт игры", `Игра не импортирована: ${bytes}.`);
      return;
    }
    const sure = await questionBox("Импорт игры", `Продолжить игру из файла «${file.name}»? Игра в этой вкладке будет заменена.`);
    if (!sure) return;
    const failed = await this.store.storagePut(names.keptGameKey, bytes);
    if (failed !== null) {
      await messageBox("Импорт игры", `Игра не импортирована: ${failed}.`);
      return;
    }
    location.reload();
  }

  // A file from the device as the engine's reader takes it, or why it does
  // not: one too large is refused before it is read.
  private async broughtFile(file: File, kind: "saved" | "kept"): Promise<Uint8Array | string> {
    const engine = this.engine!;
    const tooLarge = engine.fileFault(kind, file.size, null);
    if (tooLarge !== null) return tooLarge;
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      return `браузер не смог прочитать файл (${error instanceof DOMException ? error.name : String(error)})`;
    }
    return engine.fileFault(kind, bytes.length, bytes) ?? bytes;
  }

  // ---- the Host ----

  async message(title: string, text: string): Promise<void> {
    this.redraw();  // what the handler has changed so far shows behind the box
    await this.motion.play(this.open.get(names.casinoWindow)?.view ?? null);
    await messageBox(title, text);
  }

  input(title: string, prompt: string, defaultAnswer: string): Promise<string | null> {
    this.redraw();
    return inputBox(title, prompt, defaultAnswer);
  }

  inputFileName(title: string, prompt: string, defaultAnswer: string, choice: FileChoice): Promise<string | null> {
    this.redraw();
    return inputBox(title, prompt, defaultAnswer, choice, {
      keep: async (file) => {
        const name = file.name.replace(/\.kpx$/i, "");
        const bytes = await this.broughtFile(file, "saved");
        const failed = typeof bytes === "string" ? bytes : await this.store.storagePut(`${names.savedGamesPrefix}${name}.kpx`, bytes);
        return failed === null ? { name } : { failed: `Файл не открыт: ${failed}.` };
      },
    });
  }

  question(title: string, text: string): Promise<boolean> {
    this.redraw();
    return questionBox(title, text);
  }

  // The notice stands over the hint line's own text until its time is up
  // or a new hint comes.
  notice(text: string): void {
    const main = this.open.get(names.mainWindow);
    if (!main) return;
    this.clearNotice();
    this.shownNotice = { text, hintUnder: this.mainHint, timer: window.setTimeout(() => this.clearNotice(), kNoticeMs) };
    const line = main.view.control(names.hintLine) as HTMLInputElement | null;
    if (line) line.value = text;
  }

  private clearNotice(): void {
    if (!this.shownNotice) return;
    clearTimeout(this.shownNotice.timer);
    this.shownNotice = null;
    const line = this.open.get(names.mainWindow)?.view.control(names.hintLine) as HTMLInputElement | null;
    if (line) line.value = this.mainHint;
  }

  drawn(window: string, control: string): Promise<void> {
    const model = this.engine?.windows().windows.find((w) => w.name === window);
    if (model) this.motion.drawn(model, control);
    return Promise.resolve();
  }

  windowOpened(): void {}

  windowClosed(): void {}

  programEnded(): void {
    if (this.ended) return;
    this.ended = true;
    for (const name of [...this.open.keys()]) this.closeWindow(name);
    this.backdrop.hidden = true;
    const ended = document.createElement("div");
    ended.className = "ended";
    ended.dataset.window = "ended";
    ended.setAttribute("role", "status");
    const said = document.createElement("p");
    said.textContent = "Игра закрыта.";
    const again = document.createElement("button");
    again.type = "button";
    again.textContent = "Открыть снова";
    again.addEventListener("click", () => location.reload());
    ended.append(said, again);
    this.desk.append(ended);
    again.focus();
  }

  storageGet(key: string): Promise<Uint8Array | null> {
    return this.store.storageGet(key);
  }

  storagePut(key: string, bytes: Uint8Array): Promise<string | null> {
    return this.store.storagePut(key, bytes);
  }

  storageRemove(key: string): Promise<void> {
    return this.store.storageRemove(key);
  }

  storageKeys(prefix: string): Promise<StoredKey[]> {
    return this.store.storageKeys(prefix);
  }

  lockRecords(): Promise<boolean> {
    return this.store.lockRecords();
  }

  unlockRecords(): void {
    this.store.unlockRecords();
  }

  download(fileName: string, bytes: Uint8Array): void {
    const url = URL.createObjectURL(new Blob([bytes.slice()], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }
}

// "Ctrl+N", "Ctrl++", "Ctrl+-", "Ctrl+0", "F1": letters and digits by their
// place on the keyboard, so that a Russian layout presses them too.
export function matchesKeys(event: KeyboardEvent, keys: string): boolean {
  const ctrl = keys.startsWith("Ctrl+");
  const key = ctrl ? keys.slice(5) : keys;
  if (ctrl !== (event.ctrlKey || event.metaKey) || event.altKey) return false;
  if (/^[A-Z]$/.test(key)) return event.code === `Key${key}` && !event.shiftKey;
  if (/^[0-9]$/.test(key)) return event.code === `Digit${key}` || event.key === key;
  return event.key === key;
}
