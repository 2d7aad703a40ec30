import { create, px } from "./Dom.js";
import { FieldSurface } from "./FieldSurface.js";
import { Keyboard } from "./Keyboard.js";
import { Pointer } from "./Pointer.js";
import { Ruler } from "./Ruler.js";
import { Surface } from "./Surface.js";
import { TextSurface } from "./TextSurface.js";
import css from "./Widget.css";

/** The panel, in a shadow root below the page's element. */
export class Scene {
  #panel;
  #frame;
  #ruler;

  constructor(element, gate, width, height) {
    this.#panel = create("div", "panel", { width: px(width), height: px(height) });
    this.#panel.tabIndex = 0;
    this.#panel.setAttribute("role", "group");
    this.#panel.setAttribute("aria-label", "Quorvane");
    this.#frame = isolate("quorvane-widget", this.#panel);
    element.append(this.#frame);

    // The ruler stands apart, so that text can be measured while the page hides the widget.
    this.#ruler = new Ruler();
    document.documentElement.append(isolate("quorvane-ruler", this.#ruler.element));

    this.keyboard = new Keyboard(this.#panel, gate);
    this.pointer = new Pointer(this.#panel);
    this.root = this.makeSurface();
    this.root.setBounds(0, 0, width, height);
    this.#panel.append(this.root.element);
  }

  close() {
    this.#frame.remove();
    this.#ruler.element.getRootNode().host.remove();
  }

  makeSurface() {
    return new Surface(this.keyboard);
  }

  makeText() {
    return new TextSurface(this.keyboard, this.#ruler);
  }

  makeField() {
    return new FieldSurface(this.keyboard, this.#ruler);
  }

  setCursor({ shape, picture }) {
    const centre = (length) => Math.floor(length / 2);
    this.#panel.style.cursor = picture
      ? `url("${picture.address}") ${centre(picture.width)} ${centre(picture.height)}, ${shape}`
      : shape;
  }
}

/** A new element that shows `content` under our style sheet and no other. */
function isolate(tag, content) {
  const sheet = new CSSStyleSheet();
  sheet.replaceSync(css);
  const frame = document.createElement(tag);
  const shadow = frame.attachShadow({ mode: "open" });
  shadow.adoptedStyleSheets = [sheet];
  shadow.append(content);
  return frame;
}
