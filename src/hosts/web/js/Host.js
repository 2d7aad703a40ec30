import { listen } from "./Dom.js";
import { Gate } from "./Gate.js";
import { decodePicture, pictureAddress } from "./Pictures.js";
import { Scene } from "./Scene.js";
import { parseXml } from "./Xml.js";

/**
 * All that the C++ half of the adapter asks of the browser. An operation that ends later takes a callback as its last
 * argument, and returns the function that stops it. Bytes arrive as views on the module's memory, valid for the call.
 */
export class Host {
  gate = new Gate();
  /** Why the program would not start, if it would not. */
  refusal = "";

  #element;
  #scene;
  #deliver;
  #end;

  constructor(element, settings) {
    this.#element = element;
    this.settings = settings;
  }

  connect(deliver, browser) {
    this.#deliver = (id, argument) => deliver(browser, id, argument);
  }

  callback(id) {
    return (argument) => this.gate.enter(() => this.#deliver?.(id, argument));
  }

  onRemove(end) {
    this.#end = end;
    return () => {
      this.#deliver = undefined;
      this.#scene.close();
    };
  }

  remove() {
    this.#end();
  }

  // The scene.

  openScene(width, height) {
    return (this.#scene = new Scene(this.#element, this.gate, width, height));
  }

  pictureAddress = pictureAddress;
  decodePicture = decodePicture;

  // The clock.

  elapsed() {
    return performance.now();
  }

  now() {
    return Date.now();
  }

  setTimeout(milliseconds, callback) {
    const timer = setTimeout(callback, Math.min(Math.ceil(milliseconds), 2 ** 31 - 1));
    return () => clearTimeout(timer);
  }

  requestFrame(callback) {
    const frame = requestAnimationFrame(callback);
    return () => cancelAnimationFrame(frame);
  }

  // The network.

  /** Posts `body`, or with null gets the address. Calls back with {status, body}, or with null when no answer came. */
  send(address, contentType, body, timeLimit, done) {
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), timeLimit);
    const exchange = async () => {
      // Only the service gets cookies: a picture that its server offers to any origin is refused when asked with them.
      const toService = new URL(address).origin === new URL(this.settings.serviceUrl).origin;
      const response = await fetch(address, {
        method: body ? "POST" : "GET",
        headers: body && contentType ? { "Content-Type": contentType } : {},
        body: body?.slice(),
        credentials: toService ? "include" : "omit",
        signal: controller.signal,
      });
      return { status: response.status, body: new Uint8Array(await response.arrayBuffer()) };
    };
    exchange()
      .catch(() => null)
      .finally(() => clearTimeout(timer))
      .then(done);
    return () => controller.abort();
  }

  parseXml = parseXml;

  // The device.

  onActivate(callback) {
    return listen(document, { visibilitychange: () => document.hidden || callback() });
  }

  onNetworkChange(callback) {
    return listen(window, { online: callback, offline: callback });
  }

  openAddress(address, windowName) {
    window.open(address, windowName, "noopener");
  }

  // The page.

  /** Arguments and result travel as JSON. */
  callPage(name, argumentList) {
    if (typeof window[name] !== "function") return undefined;
    try {
      return JSON.stringify(window[name](...JSON.parse(argumentList)));
    } catch (error) {
      console.warn(`Quorvane: the page's function ${name} failed`, error);
      return undefined;
    }
  }

  offerToPage(name, callback) {
    const offered = (text) => void callback(String(text));
    this.#element[name] = offered;
    return () => {
      if (this.#element[name] === offered) delete this.#element[name];
    };
  }
}
