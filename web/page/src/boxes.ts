// The message, input and question boxes the game waits on: modal <dialog>s
// named as the game's windows are (data-window, data-control). Enter presses
// the default button, Esc the one that cancels. The file-name box is an
// input box that also offers the saved games kept in the browser and a file
// from the device.

import type { FileChoice } from "./contract";
import { displayText } from "./windows";

function element<K extends keyof HTMLElementTagNameMap>(tag: K, control: string, text = ""): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (control !== "") made.dataset.control = control;
  if (text !== "") made.textContent = text;
  return made;
}

function button(control: string, caption: string): HTMLButtonElement {
  const made = element("button", control, caption);
  made.type = "button";
  return made;
}

// A dialog with a title, shown modal; `finish` takes it away.
function openBox(window: string, title: string): { dialog: HTMLDialogElement; body: HTMLElement; buttons: HTMLElement } {
  const dialog = element("dialog", "");
  dialog.className = "box";
  dialog.dataset.window = window;
  const heading = element("h2", "title", title);
  heading.id = `box-title-${window}`;
  dialog.setAttribute("aria-labelledby", heading.id);
  const body = element("div", "");
  body.className = "body";
  const buttons = element("div", "");
  buttons.className = "buttons";
  dialog.append(heading, body, buttons);
  document.body.append(dialog);
  dialog.showModal();
  return { dialog, body, buttons };
}

function finish(dialog: HTMLDialogElement): void {
  if (dialog.open) dialog.close();
  dialog.remove();
}

// Esc (the dialog's cancel) answers as `onEscape` does, and the box stays
// open until then.
function onCancel(dialog: HTMLDialogElement, onEscape: () => void): void {
  dialog.addEventListener("cancel", (event) => {
    event.preventDefault();
    onEscape();
  });
}

export function messageBox(title: string, text: string): Promise<void> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = openBox("message", title);
    body.append(element("p", "text", displayText(text)));
    const ok = button("ok", "OK");
    buttons.append(ok);
    const done = () => {
      finish(dialog);
      resolve();
    };
    ok.addEventListener("click", done);
    onCancel(dialog, done);
    ok.focus();
  });
}

export function questionBox(title: string, text: string): Promise<boolean> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = openBox("question", title);
    body.append(element("p", "text", displayText(text)));
    const yes = button("yes", "Да");
    const no = button("no", "Нет");
    buttons.append(yes, no);
    const answer = (said: boolean) => {
      finish(dialog);
      resolve(said);
    };
    yes.addEventListener("click", () => answer(true));
    no.addEventListener("click", () => answer(false));
    onCancel(dialog, () => answer(false));
    no.focus();  // "Нет" is the default, as on the desktop
  });
}

export interface FileFromDevice {
  // Keeps the file chosen on the device among the saved games; the name it
  // is kept under, or why it could not be.
  keep(file: File): Promise<{ name: string } | { failed: string }>;
}

export function inputBox(title: string, prompt: string, defaultAnswer: string,
                         choice: FileChoice | null = null, device: FileFromDevice | null = null): Promise<string | null> {
  return new Promise((resolve) => {
    const { dialog, body, buttons } = openBox("input", title);
    const label = element("label", "prompt", displayText(prompt));
    const answer = element("input", "answer");
    answer.type = "text";
    answer.value = defaultAnswer;
    answer.id = "box-answer";
    answer.autocomplete = "off";
    label.htmlFor = answer.id;
    body.append(label, answer);
    const ok = button("ok", "OK");
    const cancel = button("cancel", "Отмена");
    const close = (said: string | null) => {
      finish(dialog);
      resolve(said);
    };
    if (choice) offerFiles(body, answer, choice, device, (name) => close(name));
    buttons.append(ok, cancel);
    ok.addEventListener("click", () => close(answer.value));
    cancel.addEventListener("click", () => close(null));
    onCancel(dialog, () => close(null));
    dialog.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !(event.target instanceof HTMLButtonElement) && !(event.target instanceof HTMLSelectElement)) {
        event.preventDefault();
        close(answer.value);
      }
    });
    answer.focus();
    answer.select();
  });
}

// The saved games in the browser, the recent first: choosing one fills the
// answer, a double click or Enter on it answers. Loading, a file of the
// device can be opened too: it is kept among the saved games first.
function offerFiles(body: HTMLElement, answer: HTMLInputElement, choice: FileChoice,
                    device: FileFromDevice | null, chosen: (name: string) => void): void {
  if (choice.offered.length > 0) {
    const heading = element("div", "", "Сохранённые игры:");
    heading.className = "offered-heading";
    heading.id = "box-offered-heading";
    const list = element("select", "offered");
    list.size = Math.min(6, Math.max(2, choice.offered.length));
    list.setAttribute("aria-labelledby", heading.id);
    for (const name of choice.offered) list.append(new Option(name, name));
    list.addEventListener("change", () => (answer.value = list.value));
    list.addEventListener("dblclick", () => list.value && chosen(list.value));
    list.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && list.value) {
        event.preventDefault();
        chosen(list.value);
      }
    });
    body.append(heading, list);
  }
  if (choice.saving || !device) return;
  const picker = element("input", "");
  picker.type = "file";
  picker.accept = ".kpx";
  picker.hidden = true;
  const open = button("device", "Открыть файл с устройства…");
  const status = element("p", "device-status");
  status.setAttribute("role", "status");
  open.addEventListener("click", () => picker.click());
  picker.addEventListener("change", async () => {
    const file = picker.files?.[0];
    if (!file) return;
    const kept = await device.keep(file);
    if ("name" in kept) chosen(kept.name);
    else status.textContent = kept.failed;
  });
  body.append(open, picker, status);
}
