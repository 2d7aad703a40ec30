import { create, px } from "./Dom.js";
import { buildText, fontOf } from "./Text.js";

/** The browser lays out in 64ths of a pixel, and rounds each run up to one. */
const LAYOUT_UNITS = 64;

/** Measures text. Only a text that wraps or holds a picture costs a layout; the others are added up on a canvas. */
export class Ruler {
  element = create("div", "ruler");

  #canvas = create("canvas").getContext("2d");
  #font = "";

  constructor() {
    this.#canvas.textRendering = "geometricPrecision";
  }

  /** The size in whole pixels with no line wrapped. */
  natural(content) {
    if (content.paragraphs.some(({ runs }) => runs.some(({ image }) => image))) return this.#layOut(content, "natural");
    let width = 0;
    let height = 0;
    for (const { runs, gap, indent } of content.paragraphs) {
      let lineWidth = indent;
      let lineHeight = runs.length > 0 ? 0 : content.style.lineHeight;
      for (const { text, style } of runs) {
        text.split("\n").forEach((piece, index, pieces) => {
          if (index > 0) {
            height += lineHeight;
            lineWidth = indent;
            lineHeight = 0;
          }
          // A break at the very end closes its line and opens no other.
          if (!piece && index === pieces.length - 1) return;
          lineWidth += this.#advance(piece, style);
          lineHeight = Math.max(lineHeight, style.lineHeight);
          width = Math.max(width, lineWidth);
        });
      }
      height += gap + lineHeight;
    }
    return wholePixels(width, content.paragraphs.length > 0 ? height : content.style.lineHeight);
  }

  /** The size in whole pixels when wrapped at `width`. */
  wrapped(content, width) {
    return this.#layOut(content, "wrap", width);
  }

  #advance(text, style) {
    const font = fontOf(style);
    if (font !== this.#font) this.#canvas.font = this.#font = font;
    return Math.ceil(this.#canvas.measureText(text).width * LAYOUT_UNITS) / LAYOUT_UNITS;
  }

  #layOut(content, flow, width) {
    // Set flush right, the blank at which a line wraps hangs outside, and the left edges tell the widest line.
    const paragraphs = content.paragraphs.map((paragraph) => ({ ...paragraph, align: "right" }));
    const text = buildText({ ...content, paragraphs, flow });
    text.style.width = width === undefined ? "max-content" : px(Math.max(width, 0));
    this.element.replaceChildren(text);

    const box = text.getBoundingClientRect();
    let widest = 0;
    paragraphs.forEach(({ indent }, index) => {
      for (const run of text.children[index].querySelectorAll(".run")) {
        widest = Math.max(widest, indent + box.right - run.getBoundingClientRect().left);
      }
    });
    // The page may have zoomed its root element.
    const zoom = text.currentCSSZoom ?? 1;
    text.remove();
    return wholePixels(widest / zoom, box.height / zoom);
  }
}

function wholePixels(width, height) {
  const roundUp = (length) => Math.ceil(Math.round(length * LAYOUT_UNITS) / LAYOUT_UNITS);
  return { width: roundUp(width), height: roundUp(height) };
}
