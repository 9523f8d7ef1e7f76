// What the page remembers of how the player keeps its windows, in
// localStorage: the zoom step and whether the casino moves. The game takes
// no notice of them.

export const kZoomSteps = [0.75, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0];

const kZoomKey = "delovar.zoom";
const kAnimationKey = "delovar.animation";

function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;  // storage refused (a private window's settings): the defaults
  }
}

function write(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Not remembered past this page; the page goes on as chosen.
  }
}

export function nearestZoomStep(factor: number): number {
  return kZoomSteps.reduce((best, step) => (Math.abs(step - factor) < Math.abs(best - factor) ? step : best));
}

export class ViewSettings {
  zoom = 1;
  animation = true;

  constructor() {
    const zoom = Number(read(kZoomKey));
    this.zoom = read(kZoomKey) !== null && Number.isFinite(zoom) ? nearestZoomStep(zoom) : 1;
    this.animation = read(kAnimationKey) !== "off";
  }

  setZoom(factor: number): void {
    this.zoom = nearestZoomStep(factor);
    write(kZoomKey, String(this.zoom));
  }

  setAnimation(on: boolean): void {
    this.animation = on;
    write(kAnimationKey, on ? "on" : "off");
  }

  // The next step up or down from the present one; the same at either end.
  stepIn(): number {
    return kZoomSteps[Math.min(kZoomSteps.indexOf(this.zoom) + 1, kZoomSteps.length - 1)];
  }

  stepOut(): number {
    return kZoomSteps[Math.max(kZoomSteps.indexOf(this.zoom) - 1, 0)];
  }
}
