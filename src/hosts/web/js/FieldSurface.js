import { create, listen, px } from "./Dom.js";
import { Surface } from "./Surface.js";
import { cssOf } from "./Text.js";

/** A surface that holds the browser's own editor: selection, clipboard, undo and input methods come with it. */
export class FieldSurface extends Surface {
  input = this.element.appendChild(create("input"));

  #ruler;
  #maxLength = 0;
  #knownText = "";

  constructor(keyboard, ruler) {
    super(keyboard);
    this.#ruler = ruler;
    // The client decides the order of the Tab key.
    this.input.tabIndex = -1;
    this.input.spellcheck = false;
    for (const aid of ["autocomplete", "autocapitalize", "autocorrect"]) this.input.setAttribute(aid, "off");
  }

  setOptions({ style, align, masked, editable, maxLength }) {
    Object.assign(this.input.style, cssOf(style), { textAlign: align, top: px(this.#ruler.drop(style)) });
    this.input.type = masked ? "password" : "text";
    this.input.readOnly = !editable;
    this.#maxLength = maxLength;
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
    const report = ({ isComposing }) => {
      if (!isComposing) this.#dropExcess();
      if (this.input.value !== this.#knownText) edited((this.#knownText = this.input.value));
    };
    return listen(this.input, { input: report, compositionend: report });
  }

  /** Takes back what was just entered beyond the limit. The editor's own limit would count an emoji as two. */
  #dropExcess() {
    const { value, selectionEnd } = this.input;
    const excess = [...value].length - this.#maxLength;
    if (this.#maxLength === 0 || excess <= 0) return;
    // A text that the client set may be too long already, and must still be editable down to the limit.
    if (value.length < this.#knownText.length && [...this.#knownText].length > this.#maxLength) return;
    const kept = [...value.slice(0, selectionEnd)].slice(0, -excess).join("");
    this.input.setRangeText("", kept.length, selectionEnd, "end");
  }
}
