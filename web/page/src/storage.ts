// The player's data in the browser: the data folder's files as the values
// of one IndexedDB object store, keyed by their names ("kept-game",
// "records", "saves/NAME.kpx"). Every operation opens its transaction at
// once, in the order the engine asks, and IndexedDB runs transactions over
// the same store in the order they were opened: a get after a put sees it.
// The records, shared by every tab, are guarded by a Web Lock.

import type { Store, StoredKey } from "./contract";

const kDatabase = "delovar";
const kFiles = "files";
const kRecordsLock = "delovar-records";
const kLockWaitMs = 3000;

interface StoredFile {
  key: string;
  bytes: Uint8Array;
  time: number;
}

// Why a write failed, in the player's words, as the game's messages give a
// reason: after a colon, within a sentence.
export function putFailure(error: DOMException | null): string {
  if (error && error.name === "QuotaExceededError")
    return "не хватает места в хранилище браузера (удалите старые сохранённые игры)";
  return "браузер не смог записать данные игры" + (error ? ` (${error.name})` : "");
}

function done(request: IDBRequest): Promise<unknown> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function prefixRange(prefix: string): IDBKeyRange | undefined {
  return prefix === "" ? undefined : IDBKeyRange.bound(prefix, prefix + "\uffff");
}

function newestFirst(files: StoredKey[]): StoredKey[] {
  return files.sort((a, b) => b.time - a.time || (a.key < b.key ? -1 : 1));
}

// Takes a Web Lock and holds it until `release` is called; false when it
// could not be had within the wait.
class HeldLock {
  private release: (() => void) | null = null;

  async take(name: string, waitMs: number): Promise<boolean> {
    if (!("locks" in navigator)) return true;  // no other tab can share the store without it either
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), waitMs);
    return new Promise<boolean>((resolve) => {
      navigator.locks
        .request(name, { signal: giveUp.signal }, () => {
          clearTimeout(timer);
          resolve(true);
          return new Promise<void>((release) => (this.release = release));
        })
        .catch(() => resolve(false));
    });
  }

  free(): void {
    const release = this.release;
    this.release = null;
    if (release) release();
  }
}

export class BrowserStore implements Store {
  private readonly recordsLock = new HeldLock();

  private constructor(private readonly db: IDBDatabase) {
    // Another tab deletes or upgrades the database: this tab lets it, and
    // its operations fail from then on, which the engine tells the player.
    db.onversionchange = () => db.close();
  }

  static open(): Promise<BrowserStore> {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kFiles, { keyPath: "key" });
      request.onsuccess = () => resolve(new BrowserStore(request.result));
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new Error("blocked"));
    });
  }

  private files(mode: IDBTransactionMode): IDBObjectStore {
    return this.db.transaction(kFiles, mode).objectStore(kFiles);
  }

  async storageGet(key: string): Promise<Uint8Array | null> {
    const found = (await done(this.files("readonly").get(key))) as StoredFile | undefined;
    return found ? found.bytes : null;
  }

  storagePut(key: string, bytes: Uint8Array): Promise<string | null> {
    let transaction: IDBTransaction;
    try {
      transaction = this.db.transaction(kFiles, "readwrite");
      // A copy: the engine's buffer is the WebAssembly memory, which moves on.
      const file: StoredFile = { key, bytes: bytes.slice(), time: Date.now() };
      transaction.objectStore(kFiles).put(file);
    } catch (error) {
      return Promise.resolve(putFailure(error instanceof DOMException ? error : null));
    }
    return new Promise((resolve) => {
      transaction.oncomplete = () => resolve(null);
      transaction.onabort = () => resolve(putFailure(transaction.error));
    });
  }

  async storageRemove(key: string): Promise<void> {
    await done(this.files("readwrite").delete(key));
  }

  async storageKeys(prefix: string): Promise<StoredKey[]> {
    const files = (await done(this.files("readonly").getAll(prefixRange(prefix)))) as StoredFile[];
    return newestFirst(files.map((f) => ({ key: f.key, time: f.time })));
  }

  lockRecords(): Promise<boolean> {
    return this.recordsLock.take(kRecordsLock, kLockWaitMs);
  }

  unlockRecords(): void {
    this.recordsLock.free();
  }
}

// The store of ?data=fresh: this page's own, for its life; nothing stored in
// the browser is read or touched.
export class MemoryStore implements Store {
  private readonly files = new Map<string, StoredFile>();
  private clock = 0;

  async storageGet(key: string): Promise<Uint8Array | null> {
    const found = this.files.get(key);
    return found ? found.bytes.slice() : null;
  }

  async storagePut(key: string, bytes: Uint8Array): Promise<string | null> {
    // Strictly increasing, so that two puts in one millisecond keep their order.
    this.clock = Math.max(this.clock + 1, Date.now());
    this.files.set(key, { key, bytes: bytes.slice(), time: this.clock });
    return null;
  }

  async storageRemove(key: string): Promise<void> {
    this.files.delete(key);
  }

  async storageKeys(prefix: string): Promise<StoredKey[]> {
    const found: StoredKey[] = [];
    for (const f of this.files.values()) if (f.key.startsWith(prefix)) found.push({ key: f.key, time: f.time });
    return newestFirst(found);
  }

  async lockRecords(): Promise<boolean> {
    return true;
  }

  unlockRecords(): void {}
}

// Holds the game's Web Lock for the page's life: only the tab holding it
// keeps the game. Resolves false at once when another tab has it.
export function takeGameLock(): Promise<boolean> {
  if (!("locks" in navigator)) return Promise.resolve(true);
  return new Promise<boolean>((resolve) => {
    navigator.locks
      .request("delovar-game", { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        return lock === null ? undefined : new Promise<void>(() => {});
      })
      .catch(() => resolve(false));
  });
}
