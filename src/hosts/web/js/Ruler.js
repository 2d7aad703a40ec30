import { create, px } from "./Dom.js";
import { buildText, fontOf, strut } from "./Text.js";

/** The browser lays out in 64ths of a pixel, and rounds each run up to one. */
const LAYOUT_UNITS = 64;

// Of the font's size.
const ASCENT = 0.905;
const DESCENT = 0.212;

/** Measures text. Only a text that wraps or holds a picture costs a layout; the others are added up on a canvas. */
export class Ruler {
  element = create("div", "ruler");

  #canvas = create("canvas").getContext("2d");
  #font = "";
  #drops = new Map();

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

  /**
   * How far to lower a line so that its glyphs stand centred in it. Browsers round a font's ascent and descent each in
   * their own way, which moves small text by up to a pixel.
   */
  drop({ size, lineHeight }) {
    const key = `${size} ${lineHeight} ${devicePixelRatio}`;
    if (!this.#drops.has(key)) {
      const line = create("div", "text", { font: fontOf({ size, lineHeight }) });
      // Without the strut, the line would have no height in some pages, and the empty box would lie at its top.
      const onBaseline = create("span", "", { display: "inline-block" });
      line.append(strut(), onBaseline);
      this.element.replaceChildren(line);
      const baseline = onBaseline.getBoundingClientRect().top - line.getBoundingClientRect().top;
      const [ascent, descent] = [Math.round(size * ASCENT), Math.round(size * DESCENT)];
      this.#drops.set(key, Math.floor((lineHeight - ascent - descent) / 2) + ascent - baseline / this.#zoom);
      line.remove();
    }
    return this.#drops.get(key);
  }

  /** The page may have zoomed its root element. */
  get #zoom() {
    return this.element.currentCSSZoom ?? 1;
  }

  #advance(text, style) {
    const font = fontOf(style);
    if (font !== this.#font) this.#canvas.font = this.#font = font;
    return Math.ceil(this.#canvas.measureText(text).width * LAYOUT_UNITS) / LAYOUT_UNITS;
  }

  #layOut(content, flow, width) {
    // Set flush right, the blank at which a line wraps hangs outside, and the left edges tell the widest line.
    const paragraphs = content.paragraphs.map((paragraph) => ({ ...paragraph, align: "right" }));
    const text = buildText({ ...content, paragraphs, flow }, this);
    text.style.width = width === undefined ? "max-content" : px(Math.max(width, 0));
    this.element.replaceChildren(text);

    const box = text.getBoundingClientRect();
    let widest = 0;
    paragraphs.forEach(({ indent }, index) => {
      for (const run of text.children[index].querySelectorAll(".run")) {
        widest = Math.max(widest, indent + box.right - run.getBoundingClientRect().left);
      }
    });
    text.remove();
    return wholePixels(widest / this.#zoom, box.height / this.#zoom);
  }
}

function wholePixels(width, height) {
  const roundUp = (length) => Math.ceil(Math.round(length * LAYOUT_UNITS) / LAYOUT_UNITS);
  return { width: roundUp(width), height: roundUp(height) };
}
