import { listen, together } from "./Dom.js";

const FOCUSED_ID = "focused";

/**
 * Keys and the focus. To the page the panel is one stop of the Tab key; inside it the browser's focus is on the field
 * that has the caret, or else on the panel. The widget never takes the focus from the page unasked.
 */
export class Keyboard {
  #panel;
  #gate;
  #field = null;
  #marked = null;
  #active = false;

  constructor(panel, gate) {
    this.#panel = panel;
    this.#gate = gate;
    panel.setAttribute("aria-activedescendant", FOCUSED_ID);
    gate.afterCall = () => this.#active && this.#placeFocus();
  }

  /** Takes effect when the client returns: by then the field is where it will stay. */
  focusField(field) {
    this.#field = field;
  }

  /** Tells assistive technology which control has the client's focus. */
  markFocus(element, focused) {
    if (!focused && element !== this.#marked) return;
    this.#marked?.removeAttribute("id");
    this.#marked = focused ? element : null;
    this.#marked?.setAttribute("id", FOCUSED_ID);
  }

  #placeFocus() {
    const input = this.#field?.input;
    const holder = input && this.#panel.contains(input) && !input.closest("[hidden]") ? input : this.#panel;
    if (this.#panel.getRootNode().activeElement !== holder) holder.focus({ preventScroll: true });
  }

  onActive(report) {
    const setActive = (active) => {
      if (active !== this.#active) report((this.#active = active));
    };
    return listen(this.#panel, {
      focusin: () => setActive(true),
      focusout: ({ relatedTarget }) => {
        // The focus goes to nowhere when the client moves or removes a field, and is placed again on its return.
        // When the whole window loses it, the element keeps it for the user's return.
        const staysInside = relatedTarget
          ? this.#panel.contains(relatedTarget)
          : this.#gate.busy || this.#panel.getRootNode().activeElement;
        if (!staysInside) setActive(false);
      },
    });
  }

  onKey(report) {
    const onKey = (event) => {
      // The page sees the widget as one element and not as an editor, so its shortcuts would fire on typing.
      if (event.target !== this.#panel) event.stopPropagation();
      if (!isPlainKey(event)) return;
      if (report(keyInput(event))) {
        event.preventDefault();
        event.stopPropagation();
      } else if (event.type === "keydown" && event.key === "Tab") {
        this.#letTabLeave();
      }
    };

    // The Tab that brings the focus in goes on to the first control, or with Shift to the last.
    let arrivingTab = null;
    const noteTab = (event) => (arrivingTab = event.key === "Tab" && !this.#active ? event : null);
    const forgetTab = () => (arrivingTab = null);
    const passTabOn = () => {
      const tab = arrivingTab;
      forgetTab();
      if (tab && !this.#field && !this.#marked) report(keyInput(tab));
    };

    return together(
      listen(this.#panel, { keydown: onKey, keyup: onKey }),
      listen(this.#panel.getRootNode(), { focusin: passTabOn }),
      listen(window, { keydown: noteTab, keyup: forgetTab, pointerdown: forgetTab }, { capture: true }),
    );
  }

  /** The browser moves on from the element that has the focus; from a field, Shift+Tab would only reach the panel. */
  #letTabLeave() {
    this.#panel.focus({ preventScroll: true });
  }
}

/** False for shortcuts, and for keys that belong to an input method. */
function isPlainKey(event) {
  const shortcut = (event.ctrlKey || event.metaKey || event.altKey) && !event.getModifierState?.("AltGraph");
  return typeof event.key === "string" && !shortcut && !event.isComposing && event.keyCode !== 229;
}

function keyInput({ type, key, shiftKey }) {
  return { down: type === "keydown", key, shift: shiftKey, text: [...key].length === 1 ? key : "" };
}
