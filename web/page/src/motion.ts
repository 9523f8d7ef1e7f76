// The casino moves before it tells: when the rules have drawn the wheel's
// number or the reels' faces into the casino window's model, the wheel turns
// or the reels roll to them before the next message box shows (or once the
// click is over, when no box follows). The motion only shows the values the
// rules wrote, and changes nothing; any click or key skips to its end. The
// wheel stays as it stopped until the next spin.
//
// What moves is the desktop's own drawing, written as pictures: the wheel in
// parts (wheel.base, wheel.pockets turned about the hub, wheel.cone and
// wheel.ball) and a reel's strip of faces moved down behind its round window.
// The poses and the timing are the desktop's (qt/casino_stage.cpp).

import type { WindowJson } from "./contract";
import { names } from "./contract";
import type { FormView } from "./windows";

export const kMotionMs = 1000;
const kSvg = "http://www.w3.org/2000/svg";

// The wheel's design (qt/pictures/drawings.h): its size, its hub, how far
// from the hub the ball runs on its track and lies in a pocket, and the
// rim's edge, inside which the turning wheel is drawn over the one at rest.
const kWheelDesign = { width: 160, height: 137 };
const kWheelHub = { x: 81.8, y: 64.5 };
const kWheelTrack = 59.5;
const kWheelPocket = 40;
const kWheelEdge = 64;
const kWheelParts = ["base", "pockets", "cone", "ball"] as const;

const kBallDrops = 0.8;   // the ball leaves the track and settles by then
const kWheelTurns = 450;  // degrees
const kBallLaps = 720;    // degrees the ball runs against the wheel
// When each reel stops, as parts of the motion, and how many faces it rolls past first.
const kReelStops = [0.5, 0.75, 1.0];
const kReelRounds = [9, 15, 21];
// The strip's faces from the top, as the rolling reel shows them: each
// face's number (0 a smile, 1 a straight mouth, 2 a frown), its last smile
// the first again, so that any face can show with the one above it.
const kStripFaces = [0, 2, 1, 0];

function easeOut(t: number, power: number): number {
  return 1 - Math.pow(1 - Math.min(Math.max(t, 0), 1), power);
}

// The middle of a number's pocket, in degrees clockwise from the top, unturned.
export function pocketAngle(number: number): number {
  if (number === 0) return 0;
  if (number === 12) return 345;
  return 30 * number - 7.5;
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
  return { turn, ballAngle: pocketAngle(number) + turn + behind, ballRadius: kWheelTrack + (kWheelPocket - kWheelTrack) * falling };
}

function svg<K extends keyof SVGElementTagNameMap>(tag: K, attributes: { [name: string]: string | number }): SVGElementTagNameMap[K] {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  return made;
}

// The wheel's parts stacked in its design's units, drawn over the wheel at
// rest within the rim's edge: the pockets turn about the hub, the ball runs
// round it and falls in towards it.
class TurningWheel {
  readonly element: SVGSVGElement;
  private readonly pockets: SVGImageElement;
  private readonly ball: SVGImageElement;

  constructor() {
    const { width, height } = kWheelDesign;
    this.element = svg("svg", { viewBox: `0 0 ${width} ${height}`, preserveAspectRatio: "none", class: "wheel-turning", "aria-hidden": "true" });
    const edge = svg("clipPath", { id: "wheel-edge" });
    edge.append(svg("circle", { cx: kWheelHub.x, cy: kWheelHub.y, r: kWheelEdge }));
    const parts = svg("g", { "clip-path": "url(#wheel-edge)" });
    const images = kWheelParts.map((part) => {
      const image = svg("image", { href: `pictures/wheel.${part}.svg`, x: 0, y: 0, width, height, preserveAspectRatio: "none" });
      parts.append(image);
      return image;
    });
    [, this.pockets, , this.ball] = images;
    const defs = svg("defs", {});
    defs.append(edge);
    this.element.append(defs, parts);
  }

  show(pose: WheelPose): void {
    const hub = `${kWheelHub.x} ${kWheelHub.y}`;
    this.pockets.setAttribute("transform", `rotate(${pose.turn.toFixed(2)} ${hub})`);
    // The ball's picture lies on its track straight above the hub.
    this.ball.setAttribute("transform",
      `rotate(${pose.ballAngle.toFixed(2)} ${hub}) translate(0 ${(kWheelTrack - pose.ballRadius).toFixed(2)})`);
  }
}

// A reel's round window while it rolls: the strip of faces runs down it,
// each face a window high, placed so that face `rolled` (counted round the
// three faces, its fraction the part of it passed) shows.
class ReelWindow {
  readonly element: HTMLElement;
  private readonly strip: HTMLImageElement;

  constructor() {
    this.element = document.createElement("div");
    this.element.className = "reel-window";
    this.element.setAttribute("aria-hidden", "true");
    this.strip = document.createElement("img");
    this.strip.alt = "";
    this.strip.src = "pictures/reel.strip.svg";
    this.strip.draggable = false;
    this.element.append(this.strip);
  }

  show(rolled: number): void {
    const face = Math.floor(rolled);
    // The lowest row of the strip bearing this face with one above it.
    const row = kStripFaces.lastIndexOf(((face % 3) + 3) % 3);
    this.strip.style.top = `${((rolled - face - row) * 100).toFixed(2)}%`;
  }
}

export class CasinoMotion {
  private wheel: number | null = null;
  private reels: number[] | null = null;
  private turning: TurningWheel | null = null;
  private turningHolder: HTMLElement | null = null;

  constructor(private readonly enabled: () => boolean) {}

  // A control's value has been drawn: a wheel's or a reel's is kept to be
  // shown, as the model holds it now. The reels roll together.
  drawn(model: WindowJson, control: string): void {
    if (model.name !== names.casinoWindow) return;
    if (control === names.wheelPicture) this.wheel = model.controls[names.wheelPicture]?.value ?? 0;
    if (names.reelControls.includes(control)) this.reels = names.reelControls.map((reel) => model.controls[reel]?.value ?? 0);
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
      names.reelControls.forEach((_, i) => {
        const place = casino.control(`picul${i + 1}`);
        const reel = new ReelWindow();
        if (place) copyPlace(place, reel.element);
        client.append(reel.element);
        reelWindows.push(reel);
      });
    }
    if (wheel !== null) this.placeWheel(casino);
    const focusBefore = document.activeElement as HTMLElement | null;
    cover.focus({ preventScroll: true });

    return new Promise((resolve) => {
      const started = performance.now();
      let progress = 0;
      const show = () => {
        if (wheel !== null) this.turning?.show(wheelAt(wheel, progress));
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

  private placeWheel(casino: FormView): void {
    const picture = casino.control(names.wheelPicture);
    if (!picture) return;
    if (!this.turning || !this.turningHolder || !this.turningHolder.isConnected) {
      this.turning = new TurningWheel();
      this.turningHolder = document.createElement("div");
      this.turningHolder.className = "wheel-holder";
      this.turningHolder.append(this.turning.element);
      // Under the spin button, which stays on the hub.
      picture.after(this.turningHolder);
    }
    copyPlace(picture, this.turningHolder);
  }
}

function copyPlace(from: HTMLElement, to: HTMLElement): void {
  for (const edge of ["left", "top", "width", "height"] as const) to.style[edge] = from.style[edge];
}
