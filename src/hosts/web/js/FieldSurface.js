import { create, listen, px } from "./Dom.js";
import { Surface } from "./Surface.js";
import { cssOf } from "./Text.js";

/** A surface that holds the browser's own editor: selection, clipboard, undo and input methods come with it. */
export class FieldSurface extends Surface {
  input = this.element.appendChild(create("input"));

  #ruler;
  #knownText = "";

  constructor(keyboard, ruler) {
    super(keyboard);
    this.#ruler = ruler;
    // The client decides the order of the Tab key.
    this.input.tabIndex = -1;
    this.input.spellcheck = false;
    for (const aid of ["autocomplete", "autocapitalize", "autocorrect"]) this.input.setAttribute(aid, "off");
  }

  setOptions({ style, align, masked }) {
    Object.assign(this.input.style, cssOf(style), { textAlign: align, top: px(this.#ruler.drop(style)) });
    this.input.type = masked ? "password" : "text";
  }

  setText(text) {
    this.input.value = text;
    this.#knownText = this.input.value;
    this.input.setSelectionRange(text.length, text.length);
  }

  selectAll() {
    this.input.setSelectionRange(0, this.input.value.length);
  }

  onEdit(edited) {
    const report = () => {
      if (this.input.value !== this.#knownText) edited((this.#knownText = this.input.value));
    };
    return listen(this.input, { input: report });
  }
}
