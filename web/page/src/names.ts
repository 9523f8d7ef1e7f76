// The name a screen reader reads for a control, as the desktop's windows
// give it: a caption with a word in it; for a text box the label that ends
// where it begins, else its hint, tooltip or window's caption; for a check
// box its hint; for a picture its tooltip or what the drawing shows.

import type { FormControlJson, FormJson } from "./contract";

const kDrawingNames: { [drawing: string]: string } = {
  faceSmile: "Улыбка",
  faceStraight: "Ровное лицо",
  faceFrown: "Грустное лицо",
  cards: "Карты",
  dice: "Игральные кости",
  entrance: "Вход в казино",
  doctor: "Врач",
};

function hasWord(caption: string): boolean {
  return /[\p{L}\p{N}]/u.test(caption);
}

function labelBeside(box: FormControlJson, form: FormJson): string {
  const kNear = 120;  // twips
  for (const label of form.controls) {
    if (label.kind !== "Label" || label.frame !== box.frame) continue;
    const sameLine = label.top < box.top + box.height && box.top < label.top + label.height;
    if (sameLine && Math.abs(label.left + label.width - box.left) <= kNear) return label.caption;
  }
  return "";
}

export interface Spoken {
  name: string;  // empty: the element's own text names it
  description: string;
}

export function spokenFor(control: FormControlJson, form: FormJson): Spoken {
  let name = "";
  switch (control.kind) {
    case "Button":
      if (!hasWord(control.caption)) name = control.tip || control.hint;
      break;
    case "CheckBox":
      name = control.hint || control.tip;
      break;
    case "TextBox":
      if (control.multiLine) name = form.caption;
      else name = labelBeside(control, form) || control.hint || control.tip || form.caption;
      break;
    case "Picture":
      name = control.tip || kDrawingNames[control.picture] || "";
      break;
    default:
      break;
  }
  name = name.trim();
  let description = "";
  for (const said of [control.tip, control.hint]) {
    if (said === "" || said === name) continue;
    description = said;
    break;
  }
  return { name, description };
}
