import { create, localPoint } from "./Dom.js";
import { Surface } from "./Surface.js";
import { buildText, oneLine } from "./Text.js";

/** A surface that shows formatted text as spans. */
export class TextSurface extends Surface {
  #ruler;
  #content = { paragraphs: [], style: { lineHeight: 0 } };
  #text = this.element.appendChild(create("div", "text"));
  /** The measured sizes of this content, by the width at which it was wrapped. */
  #sizes = new Map();

  constructor(keyboard, ruler) {
    super(keyboard);
    this.#ruler = ruler;
  }

  setContent(content) {
    this.#content = content.flow === "ellipsis" ? oneLine(content) : content;
    this.#sizes.clear();
    const text = buildText(this.#content, this.#ruler);
    this.#text.replaceWith(text);
    this.#text = text;
  }

  /** `width` is Infinity when no line is to be wrapped. */
  measure(width) {
    if (!this.#sizes.has(width)) this.#sizes.set(width, this.#measureAnew(width));
    return this.#sizes.get(width);
  }

  linkAt(x, y) {
    for (const link of this.#text.querySelectorAll("[data-link]")) {
      for (const { left, top, right, bottom } of link.getClientRects()) {
        const from = localPoint(this.element, left, top);
        const to = localPoint(this.element, right, bottom);
        // The boxes hold only the glyphs; a pixel more closes the gap between the lines of a wrapped link.
        if (x >= from.x && x < to.x && y >= from.y - 1 && y < to.y + 1) return link.dataset.link;
      }
    }
    return "";
  }

  #measureAnew(width) {
    if (width === Infinity) return this.#ruler.natural(this.#content);
    const natural = this.measure(Infinity);
    return natural.width <= width ? natural : this.#ruler.wrapped(this.#content, width);
  }
}
