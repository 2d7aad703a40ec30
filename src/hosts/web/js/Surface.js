import { create, px, setAttribute } from "./Dom.js";
import { buildShape } from "./Shapes.js";

/** The attribute that tells, for a role, whether the control is selected. */
const SELECTION_STATES = { checkbox: "aria-checked", radio: "aria-checked", option: "aria-selected" };

/** One positioned element. It holds its shapes, then its content, then the elements of its children. */
export class Surface {
  element = create("div", "surface");

  #keyboard;
  #shapes = [];

  constructor(keyboard) {
    this.#keyboard = keyboard;
  }

  setBounds(x, y, width, height) {
    const { style } = this.element;
    style.left = px(x);
    style.top = px(y);
    style.width = px(Math.max(width, 0));
    style.height = px(Math.max(height, 0));
  }

  setVisible(visible) {
    this.element.hidden = !visible;
  }

  setOpacity(opacity) {
    this.element.style.opacity = opacity;
  }

  setClipped(clipped) {
    // Not "hidden": the browser would scroll such a box to show the caret.
    this.element.style.overflow = clipped ? "clip" : "";
  }

  setFilters({ shadow, brightness, lightness }) {
    const filters = toneFilters(brightness, lightness / 255);
    if (shadow) {
      const { offset, blur, color } = shadow;
      filters.push(`drop-shadow(${px(offset.x)} ${px(offset.y)} ${px(blur / 2)} ${color})`);
    }
    this.element.style.filter = filters.join(" ");
  }

  setDrawing(drawing) {
    for (const shape of this.#shapes) shape.remove();
    this.#shapes = drawing.map(buildShape);
    this.element.prepend(...this.#shapes);
  }

  setAccessible({ role, name, id, selected, disabled, focused }) {
    const { element } = this;
    // An editor is a text box by itself, and gets the name of the control around it.
    const editor = role === "textbox" ? element.querySelector("input") : null;
    setAttribute(element, "role", editor ? "" : role);
    setAttribute(editor ?? element, "aria-label", name);
    setAttribute(editor ?? element, "aria-disabled", disabled ? "true" : "");
    setAttribute(element, "data-id", id);
    for (const state of Object.values(SELECTION_STATES)) {
      setAttribute(element, state, state === SELECTION_STATES[role] ? selected : undefined);
    }
    this.#keyboard.markFocus(element, focused);
  }

  insertChild(child, before) {
    this.element.insertBefore(child.element, before?.element ?? null);
  }

  detach() {
    this.element.remove();
  }
}

/**
 * The filters that turn a channel x into `factor * x + offset`. CSS has none that adds, but contrast(c) gives
 * `c * x + (1 - c) / 2`; the order is the one in which nothing is clamped half way.
 */
function toneFilters(factor, offset) {
  if (offset > 0) return [`contrast(${factor / (factor + 2 * offset)})`, `brightness(${factor + 2 * offset})`];
  if (offset < 0) return [`brightness(${factor / (1 - 2 * offset)})`, `contrast(${1 - 2 * offset})`];
  return factor === 1 ? [] : [`brightness(${factor})`];
}
