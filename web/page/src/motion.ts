// The casino moves before it tells: when the rules have drawn the wheel's
// number or the reels' faces into the casino window's model, the wheel turns
// or the reels roll to them before the next message box shows (or once the
// click is over, when no box follows). The motion only shows the values the
// rules wrote, and changes nothing; any click or key skips to its end. The
// wheel stays as it stopped until the next spin.

import type { WindowJson } from "./contract";
import { kCasinoWindow, kReelControls, kWheelPicture } from "./contract";
import type { FormView } from "./windows";

export const kMotionMs = 1000;
const kSvg = "http://www.w3.org/2000/svg";

// The wheel's design, in the units of its drawing (160 × 137).
const kHub = { x: 81.8, y: 64.5 };
const kOuter = 63, kPockets = 54, kCone = 34, kTrack = 59.5, kPocketDepth = 40;
const kWheelNumbers = 13;
const kBallDrops = 0.8;   // the ball leaves the track and settles by then
const kWheelTurns = 450;  // degrees
const kBallLaps = 720;    // degrees the ball runs against the wheel
// When each reel stops, as parts of the motion, and how many faces it rolls past first.
const kReelStops = [0.5, 0.75, 1.0];
const kReelRounds = [9, 15, 21];
const kFaces = ["faceSmile", "faceStraight", "faceFrown"];

function easeOut(t: number, power: number): number {
  return 1 - Math.pow(1 - Math.min(Math.max(t, 0), 1), power);
}

// The middle of a number's pocket, in degrees clockwise from the top, unturned.
export function pocketAngle(number: number): number {
  if (number === 0) return 0;
  if (number === 12) return 345;
  return 30 * number - 7.5;
}

function pocketWidth(number: number): number {
  return number === 0 || number === 12 ? 15 : 30;
}

function at(angle: number, radius: number): string {
  const a = (angle * Math.PI) / 180;
  return `${(kHub.x + radius * Math.sin(a)).toFixed(2)} ${(kHub.y - radius * Math.cos(a)).toFixed(2)}`;
}

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: { [name: string]: string | number }): SVGElementTagNameMap[K] {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  return made;
}

export interface WheelPose {
  turn: number;
  ballAngle: number;
  ballRadius: number;
}

export function wheelAt(number: number, t: number): WheelPose {
  const turn = kWheelTurns * easeOut(t, 3);
  // The ball runs against the wheel, slows down and drops into its pocket.
  const behind = t < kBallDrops ? kBallLaps * Math.pow(1 - t / kBallDrops, 2) : 0;
  const falling = Math.min(Math.max((t - 0.6) / (kBallDrops - 0.6), 0), 1);
  return { turn, ballAngle: pocketAngle(number) + turn + behind, ballRadius: kTrack + (kPocketDepth - kTrack) * falling };
}

// The ring of the wheel that moves, drawn over the wheel's picture: the rim,
// the pockets with their numbers, and the ball.
class WheelRing {
  readonly element: SVGSVGElement;
  private readonly ring: SVGGElement;
  private readonly ball: SVGCircleElement;

  constructor() {
    this.element = svg("svg", { viewBox: "0 0 160 137", preserveAspectRatio: "none", class: "wheel-ring", "aria-hidden": "true" });
    const defs = svg("defs", {});
    const clip = svg("clipPath", { id: "wheel-moving" });
    clip.append(svg("path", {
      "clip-rule": "evenodd",
      d: `M ${at(0, kOuter + 1)} A ${kOuter + 1} ${kOuter + 1} 0 1 1 ${at(180, kOuter + 1)} A ${kOuter + 1} ${kOuter + 1} 0 1 1 ${at(360, kOuter + 1)} Z ` +
         `M ${at(0, kCone)} A ${kCone} ${kCone} 0 1 0 ${at(180, kCone)} A ${kCone} ${kCone} 0 1 0 ${at(360, kCone)} Z`,
    }));
    const shine = svg("radialGradient", { id: "wheel-ball" , cx: "0.35", cy: "0.35", r: "0.8" });
    shine.append(svg("stop", { offset: 0, "stop-color": "#ffffff" }), svg("stop", { offset: 1, "stop-color": "#bebec3" }));
    defs.append(clip, shine);
    const moving = svg("g", { "clip-path": "url(#wheel-moving)" });
    moving.append(
      svg("circle", { cx: kHub.x, cy: kHub.y, r: kOuter, fill: "#8c4c1e", stroke: "#3c1e0a", "stroke-width": 1.2 }),
      svg("circle", { cx: kHub.x, cy: kHub.y, r: kPockets + 2, fill: "none", stroke: "#d7af50", "stroke-width": 1.4 }),
    );
    this.ring = svg("g", {});
    for (let number = 0; number < kWheelNumbers; ++number) {
      const from = pocketAngle(number) - pocketWidth(number) / 2;
      const colour = number === 0 ? "#008741" : number % 2 ? "#c4161c" : "#1c1c20";
      this.ring.append(svg("path", {
        d: `M ${kHub.x} ${kHub.y} L ${at(from, kPockets)} A ${kPockets} ${kPockets} 0 0 1 ${at(from + pocketWidth(number), kPockets)} Z`,
        fill: colour, stroke: "#e1be5f", "stroke-width": 1.1,
      }));
      const label = svg("text", {
        x: kHub.x, y: kHub.y - (kPockets - 8), "font-size": 8.5, fill: "#faf5e6", "text-anchor": "middle",
        "dominant-baseline": "central", transform: `rotate(${pocketAngle(number)} ${kHub.x} ${kHub.y})`,
      });
      label.textContent = String(number);
      this.ring.append(label);
    }
    this.ball = svg("circle", { cx: kHub.x, cy: kHub.y - kTrack, r: 3.6, fill: "url(#wheel-ball)", stroke: "#5a5a5f", "stroke-width": 0.6 });
    moving.append(this.ring, this.ball);
    this.element.append(defs, moving);
  }

  show(pose: WheelPose): void {
    this.ring.setAttribute("transform", `rotate(${pose.turn.toFixed(2)} ${kHub.x} ${kHub.y})`);
    this.ball.setAttribute("cy", String(kHub.y - pose.ballRadius));
    this.ball.setAttribute("transform", `rotate(${pose.ballAngle.toFixed(2)} ${kHub.x} ${kHub.y})`);
  }
}

// A reel's window while it rolls: the faces run down it, each a window high.
class ReelWindow {
  readonly element: HTMLElement;
  private readonly faces: HTMLImageElement[] = [];

  constructor() {
    this.element = document.createElement("div");
    this.element.className = "reel-window";
    this.element.setAttribute("aria-hidden", "true");
    for (let i = 0; i < 3; ++i) {
      const face = document.createElement("img");
      face.alt = "";
      this.faces.push(face);
      this.element.append(face);
    }
  }

  show(rolled: number): void {
    const first = Math.floor(rolled) - 1;
    this.faces.forEach((image, i) => {
      const face = first + i;
      const src = `pictures/${kFaces[((face % 3) + 3) % 3]}.svg`;
      if (image.getAttribute("src") !== src) image.src = src;
      image.style.top = `${((rolled - face) * 100).toFixed(2)}%`;
    });
  }
}

export class CasinoMotion {
  private wheel: number | null = null;
  private reels: number[] | null = null;
  private ring: WheelRing | null = null;
  private ringHolder: HTMLElement | null = null;

  constructor(private readonly enabled: () => boolean) {}

  // A control's value has been drawn: a wheel's or a reel's is kept to be
  // shown, as the model holds it now. The reels roll together.
  drawn(model: WindowJson, control: string): void {
    if (model.name !== kCasinoWindow) return;
    if (control === kWheelPicture) this.wheel = model.controls[kWheelPicture]?.value ?? 0;
    if (kReelControls.includes(control)) this.reels = kReelControls.map((reel) => model.controls[reel]?.value ?? 0);
  }

  // Plays what has been drawn since it last played, once, over the open
  // casino window, and resolves when the motion has ended or been skipped.
  play(casino: FormView | null): Promise<void> {
    const wheel = this.wheel;
    const reels = this.reels;
    this.wheel = this.reels = null;
    if ((wheel === null && reels === null) || !casino || !this.enabled()) return Promise.resolve();

    const client = casino.client;
    const cover = document.createElement("div");
    cover.className = "motion-cover";
    cover.tabIndex = -1;
    cover.setAttribute("aria-label", "Рулетка и Лохотрон");
    client.append(cover);
    const reelWindows: ReelWindow[] = [];
    if (reels) {
      kReelControls.forEach((_, i) => {
        const place = casino.control(`picul${i + 1}`);
        const reel = new ReelWindow();
        if (place) copyPlace(place, reel.element);
        client.append(reel.element);
        reelWindows.push(reel);
      });
    }
    if (wheel !== null) this.placeRing(casino);
    const focusBefore = document.activeElement as HTMLElement | null;
    cover.focus({ preventScroll: true });

    return new Promise((resolve) => {
      const started = performance.now();
      let progress = 0;
      const show = () => {
        if (wheel !== null) this.ring?.show(wheelAt(wheel, progress));
        if (reels) reelWindows.forEach((reel, i) => reel.show((kReelRounds[i] + reels[i]) * easeOut(progress / kReelStops[i], 2)));
      };
      const end = () => {
        progress = 1;
        show();
        cover.remove();
        for (const reel of reelWindows) reel.element.remove();  // the reels' own pictures show the faces now
        focusBefore?.focus({ preventScroll: true });
        resolve();
      };
      const step = (now: number) => {
        progress = Math.min((now - started) / kMotionMs, 1);
        if (progress >= 1 || !cover.isConnected) return end();
        show();
        requestAnimationFrame(step);
      };
      const skip = (event: Event) => {
        event.preventDefault();
        event.stopPropagation();
        cover.remove();  // the next frame ends it
      };
      cover.addEventListener("pointerdown", skip);
      cover.addEventListener("keydown", skip);
      show();
      requestAnimationFrame(step);
    });
  }

  private placeRing(casino: FormView): void {
    const picture = casino.control(kWheelPicture);
    if (!picture) return;
    if (!this.ring || !this.ringHolder || !this.ringHolder.isConnected) {
      this.ring = new WheelRing();
      this.ringHolder = document.createElement("div");
      this.ringHolder.className = "wheel-holder";
      this.ringHolder.append(this.ring.element);
      // Under the spin button, which stays on the hub.
      picture.after(this.ringHolder);
    }
    copyPlace(picture, this.ringHolder);
  }
}

function copyPlace(from: HTMLElement, to: HTMLElement): void {
  for (const edge of ["left", "top", "width", "height"] as const) to.style[edge] = from.style[edge];
}
