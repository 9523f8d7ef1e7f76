// The main window's menu bar: a menu for each Menu control, its items below
// it with their keys. An item that stands for a button is there while its
// button is; a click on an item is a click like any other. The page's own
// items (the View menu's zoom and animation, export and import) go to the
// page instead of the game.

import type { FormControlJson, FormJson, WindowJson } from "./contract";

// "&Игра": the letter after "&" is the menu's letter for Alt.
export function menuLetter(caption: string): { text: string; letter: string } {
  const at = caption.indexOf("&");
  if (at < 0 || at + 1 >= caption.length) return { text: caption, letter: "" };
  return { text: caption.slice(0, at) + caption.slice(at + 1), letter: caption[at + 1] };
}

// What the keys read in a menu: "Ctrl++; Ctrl+=" shows its first.
function shownKeys(keys: string): string {
  return keys.split("; ")[0] ?? "";
}

interface ItemView {
  described: FormControlJson;
  element: HTMLButtonElement;
  label: HTMLElement;
  text?: string;
}

export class MenuBar {
  readonly element: HTMLElement;
  private readonly menus = new Map<string, { button: HTMLButtonElement; list: HTMLElement; letter: string }>();
  private readonly items = new Map<string, ItemView>();
  private openMenu = "";

  constructor(private readonly form: FormJson, private readonly choose: (item: string) => void) {
    this.element = document.createElement("nav");
    this.element.className = "menubar";
    this.element.setAttribute("role", "menubar");
    for (const described of form.controls) {
      if (described.kind === "Menu") this.addMenu(described);
      if (described.kind === "MenuItem") this.items.set(described.name, this.addItem(described));
    }
    document.addEventListener("pointerdown", (event) => {
      if (this.openMenu && !this.element.contains(event.target as Node)) this.close();
    });
    this.element.addEventListener("keydown", (event) => this.key(event));
  }

  private addMenu(described: FormControlJson): void {
    const holder = document.createElement("div");
    holder.className = "menu";
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.control = described.name;
    button.setAttribute("role", "menuitem");
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    const { text, letter } = menuLetter(described.caption);
    button.setAttribute("aria-label", text);
    if (letter) {
      const at = described.caption.indexOf("&");
      const mark = document.createElement("u");
      mark.textContent = letter;
      button.append(text.slice(0, at), mark, text.slice(at + 1));
    } else {
      button.textContent = text;
    }
    const list = document.createElement("div");
    list.className = "menulist";
    list.setAttribute("role", "menu");
    list.setAttribute("aria-label", text);
    list.hidden = true;
    button.addEventListener("click", () => (this.openMenu === described.name ? this.close() : this.open(described.name)));
    button.addEventListener("pointerenter", () => {
      if (this.openMenu && this.openMenu !== described.name) this.open(described.name);
    });
    holder.append(button, list);
    this.element.append(holder);
    this.menus.set(described.name, { button, list, letter: letter.toLowerCase() });
  }

  private addItem(described: FormControlJson, act = () => this.choose(described.name)): ItemView {
    const menu = this.menus.get(described.frame);
    if (!menu) throw new Error(`menu item ${described.name} of ${this.form.name} is in an unknown menu`);
    if (described.startsGroup) {
      const line = document.createElement("div");
      line.className = "separator";
      line.setAttribute("role", "separator");
      menu.list.append(line);
    }
    const item = document.createElement("button");
    item.type = "button";
    item.dataset.control = described.name;
    item.setAttribute("role", described.checkable ? "menuitemcheckbox" : "menuitem");
    const mark = document.createElement("span");
    mark.className = "check";
    mark.setAttribute("aria-hidden", "true");
    const label = document.createElement("span");
    label.className = "label";
    label.textContent = described.caption;
    const keys = document.createElement("span");
    keys.className = "keys";
    keys.textContent = shownKeys(described.keys);
    if (described.keys) item.setAttribute("aria-keyshortcuts", described.keys.split("; ").join(" ").replace(/Ctrl/g, "Control"));
    item.append(mark, label, keys);
    item.addEventListener("click", () => {
      this.close();
      act();
    });
    menu.list.append(item);
    return { described, element: item, label };
  }

  // An item of the page's own, below a line at the end of a menu.
  addPageItem(menu: string, name: string, caption: string, startsGroup: boolean, act: () => void): HTMLButtonElement {
    const described: FormControlJson = {
      name, kind: "MenuItem", caption, left: 0, top: 0, width: 0, height: 0, frame: menu, hint: "",
      hiddenAtStart: false, multiLine: false, faceColour: false, fontPoints: 0, picture: "", tip: "",
      defaultButton: false, keys: "", clicks: "", checkable: false, startsGroup,
    };
    const item = this.addItem(described, act).element;  // no model shows it: the page keeps it
    delete item.dataset.control;
    item.dataset.pageItem = name;
    return item;
  }

  item(name: string): HTMLButtonElement | null {
    return this.items.get(name)?.element ?? null;
  }

  show(model: WindowJson): void {
    for (const view of this.items.values()) {
      const state = model.controls[view.described.name];
      if (!state) continue;
      if (view.text !== state.text) {
        view.text = state.text;
        view.label.textContent = state.text;
      }
      view.element.hidden = !state.visible;
      const button = view.described.clicks === "" ? null : model.controls[view.described.clicks];
      view.element.disabled = !state.enabled || (button !== null && button !== undefined && !button.visible);
    }
  }

  setChecked(name: string, checked: boolean): void {
    const item = this.items.get(name)?.element;
    if (!item) return;
    item.setAttribute("aria-checked", String(checked));
    item.classList.toggle("checked", checked);
  }

  setEnabled(name: string, enabled: boolean): void {
    const item = this.items.get(name)?.element;
    if (item) item.disabled = !enabled;
  }

  open(name: string): void {
    this.close();
    const menu = this.menus.get(name);
    if (!menu) return;
    this.openMenu = name;
    menu.list.hidden = false;
    menu.button.setAttribute("aria-expanded", "true");
    menu.button.classList.add("open");
  }

  close(): void {
    const menu = this.menus.get(this.openMenu);
    this.openMenu = "";
    if (!menu) return;
    menu.list.hidden = true;
    menu.button.setAttribute("aria-expanded", "false");
    menu.button.classList.remove("open");
  }

  // Alt and a menu's letter opens it.
  openByLetter(letter: string): boolean {
    for (const [name, menu] of this.menus) {
      if (menu.letter !== "" && menu.letter === letter.toLowerCase()) {
        this.open(name);
        menu.list.querySelector<HTMLButtonElement>("button:not([hidden]):not(:disabled)")?.focus();
        return true;
      }
    }
    return false;
  }

  private key(event: KeyboardEvent): void {
    if (!this.openMenu) return;
    const menu = this.menus.get(this.openMenu)!;
    const items = [...menu.list.querySelectorAll<HTMLButtonElement>("button:not([hidden]):not(:disabled)")];
    const at = items.indexOf(document.activeElement as HTMLButtonElement);
    if (event.key === "Escape") {
      this.close();
      menu.button.focus();
    } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      const step = event.key === "ArrowDown" ? 1 : -1;
      items[(at + step + items.length) % items.length]?.focus();
    } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
      const names = [...this.menus.keys()];
      const next = names[(names.indexOf(this.openMenu) + (event.key === "ArrowRight" ? 1 : names.length - 1)) % names.length];
      this.open(next);
      this.menus.get(next)!.list.querySelector<HTMLButtonElement>("button:not([hidden]):not(:disabled)")?.focus();
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }
}
