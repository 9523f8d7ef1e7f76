// The page's start: the address's ?seed=N and ?data=fresh, the game's Web
// Lock (only the tab that holds it keeps the game), the store, then the
// engine module and the game.

import type { Engine, Host, Store } from "./contract";
import { Page } from "./page";
import { BrowserStore, MemoryStore, takeGameLock } from "./storage";

declare global {
  interface Window {
    createDelovar?: (module: { host: Host }) => Promise<Engine>;
    delovarPage?: Page;  // for the page's tests, which read it to know the page is ready
  }
}

function loadScript(src: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} could not be loaded`));
    document.head.append(script);
  });
}

function showPageNotice(text: string): void {
  const bar = document.getElementById("page-notice")!;
  bar.querySelector(".text")!.textContent = text;
  bar.hidden = false;
  bar.querySelector("button")!.addEventListener("click", () => {
    bar.hidden = true;
    window.delovarPage?.arrange();
  }, { once: true });
}

function showFailure(text: string): void {
  const failure = document.getElementById("failure")!;
  failure.textContent = text;
  failure.hidden = false;
}

async function openStore(fresh: boolean): Promise<{ store: Store; kept: boolean }> {
  if (fresh) return { store: new MemoryStore(), kept: true };
  try {
    return { store: await BrowserStore.open(), kept: true };
  } catch {
    showPageNotice("Браузер не даёт сохранять данные: игра идёт без сохранения.");
    return { store: new MemoryStore(), kept: false };
  }
}

async function boot(): Promise<void> {
  const address = new URLSearchParams(location.search);
  const seedText = address.get("seed");
  const seed = seedText !== null && /^\d+$/.test(seedText) ? Number(seedText) : undefined;
  const fresh = address.get("data") === "fresh";

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(() => {});  // the page works without it, only not offline

  // A page with data of its own keeps it in a store of its own: no other tab shares it.
  const holdsLock = fresh ? true : await takeGameLock();
  const { store, kept } = await openStore(fresh);
  const keepsGames = holdsLock && kept;
  if (!holdsLock)
    showPageNotice("Деловар открыт в другой вкладке: игра в этой вкладке не сохраняется.");
  if (!fresh && navigator.storage?.persist) void navigator.storage.persist().catch(() => false);

  const desk = document.getElementById("desk")!;
  const page = new Page(desk, store, { keepsGames, freshData: fresh });
  window.delovarPage = page;
  await loadScript("delovar.js");
  if (!window.createDelovar) throw new Error("delovar.js defines no createDelovar");
  const engine = await window.createDelovar({ host: page });
  document.getElementById("loading")?.remove();
  await page.start(engine, seed);
  document.documentElement.dataset.ready = "true";
}

boot().catch((error: unknown) => {
  document.getElementById("loading")?.remove();
  showFailure(`Игра не запустилась: ${error instanceof Error ? error.message : String(error)}`);
});
