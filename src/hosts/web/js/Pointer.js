import { listen, localPoint, together } from "./Dom.js";

const PIXELS_PER_LINE = 16;

/** The mouse with its main button, the first finger, and the wheel. */
export class Pointer {
  #panel;

  constructor(panel) {
    this.#panel = panel;
  }

  /** `report` answers with the field that lies open under the pointer, if any. */
  onPointer(report) {
    const send = (kind, event) => report({ kind, position: this.#positionOf(event) });
    let pressedId = null;
    let openField = null;

    const inPanel = {
      pointerdown: (event) => {
        if (!event.isPrimary) return;
        if (event.button !== 0) {
          openField = send("move", event);
          return;
        }
        pressedId = event.pointerId;
        if (!this.#panel.matches(":focus-within")) this.#panel.focus({ preventScroll: true });
        openField = send("down", event);
      },
      // Left to itself, the browser would move the focus to whatever was hit, a covered field too.
      mousedown: (event) => {
        if (event.target !== openField?.input) event.preventDefault();
      },
      pointermove: (event) => {
        if (event.isPrimary && pressedId === null) send("move", event);
      },
      pointerleave: (event) => {
        if (event.pointerType !== "touch" && pressedId === null) send("leave", event);
      },
    };

    // A press is followed on the window: capturing the pointer would take it from a field that is selecting text.
    const release = (event) => {
      if (event.pointerId !== pressedId) return;
      pressedId = null;
      const cancelled = event.type === "pointercancel";
      if (!cancelled) send("up", event);
      const inside = event.composedPath().includes(this.#panel.getRootNode().host);
      if (cancelled || !inside || event.pointerType === "touch") send("leave", event);
    };
    const duringPress = {
      pointermove: (event) => {
        if (event.pointerId === pressedId) send("move", event);
      },
      pointerup: release,
      pointercancel: release,
    };

    return together(listen(this.#panel, inPanel), listen(window, duringPress, { capture: true }));
  }

  /** The page scrolls on when nothing in the panel does. */
  onWheel(report) {
    const wheel = (event) => {
      if (event.ctrlKey) return; // Zooming.
      const unit = [1, PIXELS_PER_LINE, this.#panel.offsetHeight][event.deltaMode];
      const delta = { x: event.deltaX * unit, y: event.deltaY * unit };
      if (report({ position: this.#positionOf(event), delta })) event.preventDefault();
    };
    return listen(this.#panel, { wheel }, { passive: false });
  }

  #positionOf({ clientX, clientY }) {
    return localPoint(this.#panel, clientX, clientY);
  }
}
