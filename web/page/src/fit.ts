// Every caption is readable whole, as on the desktop: it takes the window's
// font when it fits its box, wraps onto more lines when the box is tall
// enough, and only then steps down in size. Measured with a canvas, so that
// fitting a changed caption costs no layout of the page.

export const kFontFamily = '"DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans Narrow", "Arial Narrow", sans-serif';
export const kWindowPoints = 8;
const kSmallestPoints = 6;
const kStepPoints = 0.5;
const kLineHeight = 1.17;  // of the font's size, as DejaVu lays out a line

export function pointsToPx(points: number): number {
  return (points * 96) / 72;
}

let measurer: CanvasRenderingContext2D | null = null;

function textWidth(text: string, px: number): number {
  if (!measurer) measurer = document.createElement("canvas").getContext("2d");
  if (!measurer) return text.length * px * 0.5;
  measurer.font = `${px}px ${kFontFamily}`;
  return measurer.measureText(text).width;
}

// How many lines `text` takes wrapped at word breaks within `width`; Infinity
// when a word alone is too wide.
function wrappedLines(text: string, px: number, width: number): number {
  let lines = 0;
  for (const paragraph of text.split("\n")) {
    let line = "";
    lines += 1;
    for (const word of paragraph.split(" ")) {
      const tried = line === "" ? word : line + " " + word;
      if (textWidth(tried, px) <= width) {
        line = tried;
      } else {
        if (textWidth(word, px) > width) return Infinity;
        lines += 1;
        line = word;
      }
    }
  }
  return lines;
}

export interface CaptionFit {
  px: number;
  wrap: boolean;
}

export function fitCaption(text: string, width: number, height: number, basePoints: number, mayWrap: boolean): CaptionFit {
  const slack = 0.5;  // a hair over is rounding, not clipping
  for (let points = basePoints; points >= kSmallestPoints; points -= kStepPoints) {
    const px = pointsToPx(points);
    const line = px * kLineHeight;
    const oneLine = !text.includes("\n") && textWidth(text, px) <= width + slack && line <= height + slack;
    if (oneLine) return { px, wrap: false };
    if (mayWrap && wrappedLines(text, px, width + slack) * line <= height + slack) return { px, wrap: true };
  }
  return { px: pointsToPx(kSmallestPoints), wrap: mayWrap };
}

// The largest font whose line fits `height` pixels.
export function fitLineHeight(basePoints: number, height: number): number {
  for (let points = basePoints; points > kSmallestPoints; points -= kStepPoints)
    if (pointsToPx(points) * kLineHeight <= height) return pointsToPx(points);
  return pointsToPx(kSmallestPoints);
}
