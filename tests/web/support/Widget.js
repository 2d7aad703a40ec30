import { mkdir, writeFile } from "node:fs/promises";
import { join } from "node:path";
import { inspect } from "node:util";

import { findTargets } from "./findTargets.js";
import { until } from "./until.js";

/**
 * Drives the widget as a user does: it looks at what is on the screen, and acts only by mouse, finger and keyboard.
 * Every operation waits until its target is in view and stands still.
 *
 * A target is one of:
 *   "Sign In", /\d+ mi/                      a text; whole texts go before those that only contain it
 *   { role: "button", name: "Sign In" }      an ARIA role, with or without its name
 *   { id: "password" }                       a component's own name
 *   { text: "Edit", nth: 1, within: {...} }  any of these, narrowed; also by selected, disabled and focused
 * Where the topmost dialog holds a match, only its matches count.
 */
export class Widget {
  /**
   * @param {import("playwright-core").Page} page
   * @param {string} pageMode The page's mode, which picks the folder of its screenshots.
   */
  constructor(page, pageMode = "standards") {
    this.page = page;
    this.pageMode = pageMode;
    this.panel = page.locator("quorvane-widget .panel");
  }

  // Looking.

  /** What matches now, without waiting: for each its centre {x, y}, `box`, `text` and a field's `value`. */
  all(target) {
    return this.page.evaluate(findTargets, normalise(target));
  }

  /** Waits for the target, and gives it as all() does. */
  sees(target) {
    return until(
      async () => (await this.all(target))[target.nth ?? 0],
      async () => `to see ${inspect(target)}; the widget shows ${inspect(await this.texts())}`,
    );
  }

  async doesNotSee(target) {
    await until(async () => (await this.all(target)).length === 0, `for ${inspect(target)} to go`);
  }

  /** Every text in view, from the bottom layer to the top one. */
  async texts() {
    return (await this.all({ text: /\S/, anyLayer: true })).map(({ text }) => text);
  }

  /** Waits until a field holds `value`. */
  async holds(target, value) {
    await until(
      async () => (await this.sees(target)).value === value,
      async () => `for ${inspect(target)} to hold ${inspect(value)}, not ${inspect((await this.sees(target)).value)}`,
    );
  }

  /** The opacity with which the target is shown, that of all that is around it included. */
  async opacity(target) {
    return (await this.sees(target)).opacity;
  }

  // Acting.

  async hover(target) {
    const { x, y } = await this.#steady(target);
    await this.page.mouse.move(x, y);
  }

  /** Takes Playwright's options of mouse.click, such as clickCount. */
  async click(target, options) {
    const { x, y } = await this.#steady(target);
    await this.page.mouse.click(x, y, options);
    await this.#frame();
  }

  /** Needs a page that was opened with `touch: true`. */
  async tap(target) {
    const { x, y } = await this.#steady(target);
    await this.page.touchscreen.tap(x, y);
    await this.#frame();
  }

  /** Types wherever the focus is. */
  async type(text) {
    await this.page.keyboard.type(text);
  }

  /** Clicks a field and types `text` over what it holds. */
  async fill(target, text) {
    await this.click(target);
    await this.press("ControlOrMeta+a", "Delete");
    await this.type(text);
  }

  /** Presses keys in turn, by Playwright's names: "Tab", "Shift+Tab", "Enter", "ArrowDown". */
  async press(...keys) {
    for (const key of keys) {
      await this.page.keyboard.press(key);
      await this.#frame();
    }
  }

  /** Turns the wheel by `pixels` of the screen (two to one of the panel), positive towards the end, over a target or else the middle of the panel. */
  async wheel(pixels, target) {
    await (target ? this.hover(target) : this.panel.hover());
    await this.page.mouse.wheel(0, pixels);
    await this.#frame();
  }

  /** Turns the wheel until `target` is in view. */
  async scrollTo(target, { step = 80, over } = {}) {
    await until(
      async () => {
        if ((await this.all(target)).some(({ cut }) => !cut)) return true;
        await this.wheel(step, over);
      },
      `to scroll to ${inspect(target)}`,
    );
  }

  async drag(target, { x: right = 0, y: down = 0 }) {
    const { x, y } = await this.#steady(target);
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.mouse.move(x + right, y + down, { steps: 8 });
    await this.page.mouse.up();
  }

  /** Moves the pointer out of the widget. */
  async leave() {
    await this.page.mouse.move(0, 0);
  }

  /** Lets time jump ahead; timers that fall due fire once. Needs a page that was opened with `clock: true`. */
  async skip(milliseconds) {
    await this.page.clock.fastForward(milliseconds);
  }

  // Pictures.

  /** The panel as a PNG at twice its size. `caret: "hide"` leaves out the caret, which blinks. */
  picture({ caret = "initial" } = {}) {
    return this.panel.screenshot({ caret });
  }

  /** The panel as picture() gives it, once it has come to rest. */
  async restingPicture(options) {
    // Something may never rest, a spinner for one; then any moment is as good as another.
    let picture = await this.picture(options);
    for (let tries = 0, previous; tries < 10 && !previous?.equals(picture); ++tries) {
      [previous, picture] = [picture, await this.picture(options)];
    }
    return picture;
  }

  /**
   * Saves the resting panel as <name>.png when $QUORVANE_SCREENSHOTS names a folder: a page of another mode than
   * standards in a folder below it that is named for the mode.
   */
  async screenshot(name) {
    if (!process.env.QUORVANE_SCREENSHOTS) return;
    const folder = join(process.env.QUORVANE_SCREENSHOTS, this.pageMode === "standards" ? "" : this.pageMode);
    const picture = await this.restingPicture();
    await mkdir(folder, { recursive: true });
    await writeFile(join(folder, `${name}.png`), picture);
  }

  /** The target, once it has kept its place for a frame. */
  #steady(target) {
    return until(
      async () => {
        const before = await this.sees(target);
        await this.#frame();
        const after = await this.sees(target);
        return before.x === after.x && before.y === after.y && after;
      },
      `for ${inspect(target)} to stand still`,
    );
  }

  /** The client lays out once a frame. */
  #frame() {
    return this.page.evaluate(() => new Promise(requestAnimationFrame));
  }
}

function normalise(target) {
  if (typeof target === "string" || target instanceof RegExp) return { text: target };
  return target.within ? { ...target, within: normalise(target.within) } : target;
}
