// What the engine module (delovar.js) and the page give each other.

export type Reach =
  | "Taken"
  | "UnknownWindow"
  | "UnknownControl"
  | "WindowNotOpen"
  | "NotOnTop"
  | "Hidden"
  | "NoCloseBox"
  | "ProgramEnded";

export type ControlKind = "Button" | "CheckBox" | "TextBox" | "Label" | "Frame" | "Picture" | "Line" | "Menu" | "MenuItem";

export interface FormControlJson {
  name: string;
  kind: ControlKind;
  caption: string;
  left: number;
  top: number;
  width: number;
  height: number;
  frame: string;
  hint: string;
  hiddenAtStart: boolean;
  multiLine: boolean;
  faceColour: boolean;
  fontPoints: number;
  picture: string;
  tip: string;
  defaultButton: boolean;
  keys: string;
  clicks: string;
  checkable: boolean;
  startsGroup: boolean;
}

export interface FormJson {
  name: string;
  caption: string;
  width: number;
  height: number;
  style: "Sizable" | "FixedSingle" | "FixedDialog";
  closeBox: boolean;
  controls: FormControlJson[];
}

export interface ControlStateJson {
  text: string;
  value: number;
  visible: boolean;
  enabled: boolean;
}

export interface WindowJson {
  name: string;
  caption: string;
  modal: boolean;
  controls: { [name: string]: ControlStateJson };
  values: { [name: string]: number };
}

export interface WindowsJson {
  ended: boolean;
  windows: WindowJson[];
}

export interface RecordJson {
  name: string;
  firstAge: number;
  age: number;
  year: number;
  season: string;
  netWorth: number;
  rank: number;
  ending: string;
}

export interface JournalJson {
  figures: string[];
  history: { season: string; figures: number[]; events: string[] }[];
  records: { best: RecordJson[]; played: number; won: number; justEnded: number | null };
  revision: number;
}

export interface Engine {
  start(options: { seed?: number; keepsGames: boolean; storage: boolean }): Promise<void>;
  click(window: string, control: string): Promise<Reach>;
  closeByPlayer(window: string): Promise<Reach>;
  hover(window: string, control: string): Reach;
  names(): Names;
  forms(): FormJson[];
  windows(): WindowsJson;
  journal(): JournalJson;
  rulesText(): string;
  rankName(rank: number): string;
  keptGameText(): string | null;
  // Why a file the player brings in is no saved or kept game the engine
  // reads, in its reader's words, or null; with bytes null, its size alone.
  fileFault(kind: "saved" | "kept", size: number, bytes: Uint8Array | null): string | null;
}

export interface FileChoice {
  saving: boolean;
  offered: string[];
}

export interface StoredKey {
  key: string;
  time: number;
}

export interface Host {
  message(title: string, text: string): Promise<void>;
  input(title: string, prompt: string, defaultAnswer: string): Promise<string | null>;
  inputFileName(title: string, prompt: string, defaultAnswer: string, choice: FileChoice): Promise<string | null>;
  question(title: string, text: string): Promise<boolean>;
  notice(text: string): void;
  drawn(window: string, control: string): Promise<void>;
  windowOpened(window: string): void;
  windowClosed(window: string): void;
  programEnded(): void;

  storageGet(key: string): Promise<Uint8Array | null>;
  // Why the write failed, in the player's words, or null. The write begins
  // before the call returns: the engine may go on without waiting for it,
  // and the writes are still done in the order asked.
  storagePut(key: string, bytes: Uint8Array): Promise<string | null>;
  storageRemove(key: string): Promise<void>;
  storageKeys(prefix: string): Promise<StoredKey[]>;
  lockRecords(): Promise<boolean>;
  unlockRecords(): void;
  download(fileName: string, bytes: Uint8Array): void;
}

// The part of the Host that keeps the player's data.
export type Store = Pick<Host, "storageGet" | "storagePut" | "storageRemove" | "storageKeys" | "lockRecords" | "unlockRecords">;

// The outward names the page treats apart, as the engine gives them from
// the game's own list (forms/names.h): the page spells none of them.
export interface Names {
  mainWindow: string;
  casinoWindow: string;
  journalWindow: string;
  recordsWindow: string;
  gameOverWindow: string;
  hintLine: string;  // the main window's
  wheelPicture: string;  // the casino's
  reelControls: string[];  // the casino's
  keptGameKey: string;  // in the store
  savedGamesPrefix: string;  // of the saved games' keys in the store
}

// Filled from the engine when the page starts, before any window is drawn.
export const names: Names = {
  mainWindow: "",
  casinoWindow: "",
  journalWindow: "",
  recordsWindow: "",
  gameOverWindow: "",
  hintLine: "",
  wheelPicture: "",
  reelControls: [],
  keptGameKey: "",
  savedGamesPrefix: "",
};
