/** Styles are set through the object model, which a content security policy allows; a style attribute it does not. */
export function create(tag, className, style) {
  const element = document.createElement(tag);
  if (className) element.className = className;
  Object.assign(element.style, style);
  return element;
}

export function px(length) {
  return `${length}px`;
}

/** Sets an attribute, or removes it when the value is empty or undefined. */
export function setAttribute(element, name, value) {
  if (value === undefined || value === "") element.removeAttribute(name);
  else element.setAttribute(name, value);
}

/** Adds a listener for each event type in `listeners`, and returns the function that removes them all. */
export function listen(target, listeners, options) {
  const controller = new AbortController();
  for (const [type, listener] of Object.entries(listeners)) {
    target.addEventListener(type, listener, { ...options, signal: controller.signal });
  }
  return () => controller.abort();
}

/** Joins functions that each stop something. */
export function together(...stops) {
  return () => stops.forEach((stop) => stop());
}

/** A point of the viewport in the element's own pixels: the page may have scaled the widget. */
export function localPoint(element, clientX, clientY) {
  const box = element.getBoundingClientRect();
  const scale = box.width / element.offsetWidth || 1;
  return { x: (clientX - box.left) / scale, y: (clientY - box.top) / scale };
}
