/** Runs inside the page, so it stands alone: what is in view in the widget and matches a target (see Widget.js). */
export function findTargets(wanted) {
  const panel = document.querySelector("quorvane-widget")?.shadowRoot.querySelector(".panel");
  if (!panel) return [];

  const tidy = (text) => text.replace(/\s+/g, " ").trim();
  const fits = (text, pattern) => (pattern instanceof RegExp ? pattern.test(text) : text === pattern);
  const fieldOf = (element) => (element.matches("input") ? element : element.querySelector("input"));
  const textOf = (element) => tidy([...element.querySelectorAll(".paragraph")].map((p) => p.textContent).join(" "));

  /** Where the words stand: the first line of the run that holds them, or else of the whole text. */
  function wordsBox(element, words) {
    const runs = [...element.querySelectorAll("span.run")];
    const holder = typeof words === "string" && runs.find((run) => run.textContent.includes(words));
    const range = new Range();
    range.selectNodeContents(holder || runs[0] || element);
    if (holder) {
      const start = holder.textContent.indexOf(words);
      range.setStart(holder.firstChild, start);
      range.setEnd(holder.firstChild, start + words.length);
    }
    return range.getClientRects()[0] ?? element.getBoundingClientRect();
  }

  /** Nothing when the box is hidden, cut off whole, or fully transparent. */
  function describe(element, whole) {
    let { left, top, right, bottom } = whole;
    let opacity = 1;
    for (let around = element; around; around = around.parentElement) {
      opacity *= Number(around.style.opacity || 1);
      if (around !== panel && around.style.overflow !== "clip") continue;
      const clip = around.getBoundingClientRect();
      [left, top] = [Math.max(left, clip.left), Math.max(top, clip.top)];
      [right, bottom] = [Math.min(right, clip.right), Math.min(bottom, clip.bottom)];
    }
    if (right <= left || bottom <= top || opacity === 0) return undefined;
    return {
      element,
      x: (left + right) / 2,
      y: (top + bottom) / 2,
      box: { x: left, y: top, width: right - left, height: bottom - top },
      cut: bottom - top < whole.height - 1,
      opacity,
      text: textOf(element),
      value: fieldOf(element)?.value,
    };
  }

  function matches(element, { role, name, id, selected, disabled, focused }) {
    const speaker = element.role ? element : (fieldOf(element) ?? element);
    const has = (...states) => states.some((state) => speaker.getAttribute(`aria-${state}`) === "true");
    const ownRole = element.matches("input") ? "textbox" : element.role;
    const hasFocus = element.id === "focused" || fieldOf(element)?.matches(":focus") === true;
    return (
      (role === undefined || ownRole === role) &&
      (name === undefined || fits(element.ariaLabel ?? tidy(element.textContent), name)) &&
      (id === undefined || element.dataset.id === id) &&
      (selected === undefined || has("checked", "selected") === selected) &&
      (disabled === undefined || has("disabled") === disabled) &&
      (focused === undefined || hasFocus === focused)
    );
  }

  function find(target) {
    const scopes = target.within ? find(target.within).map(({ element }) => element) : [panel];
    const scope = target.within?.nth === undefined ? scopes : scopes.slice(target.within.nth, target.within.nth + 1);
    const inScope = (selector) => [...new Set(scope.flatMap((element) => [...element.querySelectorAll(selector)]))];
    const inTopLayer = (found) => {
      const dialog = [...panel.querySelectorAll("[role=dialog]")].findLast((element) => element.checkVisibility());
      const inDialog = found.filter(({ element }) => dialog?.contains(element));
      return inDialog.length > 0 && !target.anyLayer ? inDialog : found;
    };

    const { text } = target;
    if (text === undefined) {
      const controls = inScope("[role], [data-id], input").filter((element) => matches(element, target));
      return inTopLayer(controls.flatMap((element) => describe(element, element.getBoundingClientRect()) ?? []));
    }
    const holdsText = (element) =>
      text instanceof RegExp ? text.test(textOf(element)) : textOf(element).includes(text);
    const texts = inScope(".text").filter(holdsText);
    const found = inTopLayer(texts.flatMap((element) => describe(element, wordsBox(element, text)) ?? []));
    const whole = found.filter((match) => match.text === text);
    return whole.length > 0 ? whole : found;
  }

  return find(wanted).map(({ element, ...description }) => description);
}
