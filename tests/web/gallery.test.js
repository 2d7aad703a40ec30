// The stock controls in a browser, by real input.

import { openGallery } from "./support/gallery.js";
import { assert, test, until } from "./support/harness.js";
import { pixelsOf } from "./support/pixels.js";

const NAME = { role: "textbox", name: "Name" };
const focusedInPage = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.localName);

test("every page shows under a strict content security policy", async (t) => {
  const { widget, show, names } = await openGallery(t, "controls");
  for (const name of names) {
    await show(name);
    await widget.screenshot(`gallery-${name}`);
  }
});

test("a field takes typing, selecting and pasting", async (t) => {
  const { page, widget } = await openGallery(t, "controls");
  await widget.fill(NAME, "Zoë 東京 trip");
  await widget.sees("Name: Zoë 東京 trip");

  await widget.press("Shift+ArrowLeft", "Shift+ArrowLeft", "Control+x", "Home", "Control+v");
  await widget.sees("Name: ipZoë 東京 tr");

  // From the empty right half to beyond the panel's left edge.
  await widget.drag(NAME, { x: -190 });
  await page.evaluate(() => navigator.clipboard.writeText("Αθήνα"));
  await widget.press("Control+v");
  await widget.sees("Name: Αθήνα");
});

test("an input method composes in a field, and keeps its own keys", async (t) => {
  const { page, widget } = await openGallery(t, "controls");
  const devtools = await page.context().newCDPSession(page);
  await widget.click(NAME);
  for (const text of ["と", "とう"]) {
    await devtools.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await widget.sees(`Name: ${text}`);
  }
  await devtools.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Tab", windowsVirtualKeyCode: 229 });
  await devtools.send("Input.insertText", { text: "東" });
  await widget.sees("Name: 東");
  await widget.sees({ ...NAME, focused: true });
});

test("fields mask, restrict and lock their text", async (t) => {
  const { widget } = await openGallery(t, "controls");
  assert.equal(await widget.panel.getByLabel("Password").getAttribute("type"), "password");

  await widget.fill({ id: "miles" }, "1a2b3456");
  await widget.holds({ id: "miles" }, "123456");

  await widget.click({ id: "locked", disabled: true });
  await widget.type("x");
  await widget.holds({ id: "locked" }, "Since 2019");
});

test("Tab walks from the page through the controls and out again, both ways", async (t) => {
  const { page, widget } = await openGallery(t, "controls");
  const ids = (...names) => names.map((id) => ({ id }));
  const stops = [
    ...ids("name", "password", "miles", "email", "city", "remember", "terms"),
    ...["Return", "One way"].map((name) => ({ role: "radio", name })),
    ...ids("save", "cancel", "help"),
  ];
  await page.click("#before");
  for (const [key, order, exit] of [
    ["Tab", stops, "after"],
    ["Shift+Tab", [...stops].reverse(), "before"],
  ]) {
    for (const stop of order) {
      await widget.press(key);
      await widget.sees({ ...stop, focused: true });
    }
    await widget.press(key);
    assert.equal(await focusedInPage(page), exit);
    await widget.doesNotSee({ focused: true });
  }
});

test("Enter and Space work buttons, and do not reach the page", async (t) => {
  const { page, widget } = await openGallery(t, "controls");
  await page.evaluate(() => {
    window.heard = [];
    addEventListener("keydown", ({ key }) => heard.push(key));
  });
  await widget.click({ role: "checkbox", name: "Remember me", selected: false });
  await widget.sees({ id: "remember", selected: true });
  await widget.press("Space");
  await widget.sees("Forgotten");
  await widget.press("Tab", "Tab", "Tab", "Tab", "Enter");
  await widget.sees("Saved");
  await widget.press("Tab", "Space");
  await widget.sees("Cancelled");
  await widget.screenshot("gallery-controls-focus");
  await widget.fill(NAME, "/");
  assert.deepEqual(await page.evaluate(() => heard), []);
});

test("a combo box works by pointer and by keyboard", async (t) => {
  const { widget } = await openGallery(t, "controls");
  await widget.click({ role: "combobox" });
  await widget.hover("Cairo");
  await widget.screenshot("gallery-controls-dropdown");
  await widget.click("Bogotá");
  await widget.sees("City: Bogotá");
  await widget.doesNotSee({ role: "listbox" });

  await widget.press("Space", "ArrowDown", "ArrowDown");
  await widget.sees({ role: "listbox" });
  await widget.press("Enter");
  await widget.sees("City: Lisbon");
  await widget.doesNotSee({ role: "listbox" });
});

test("a tool tip comes when the pointer rests, and goes when it leaves the panel", async (t) => {
  const { widget } = await openGallery(t, "controls");
  await widget.hover({ id: "save" });
  await widget.sees({ role: "tooltip", name: "Keeps what you have entered" });
  assert.equal(await widget.panel.evaluate((panel) => panel.style.cursor), "pointer");
  await widget.screenshot("gallery-controls-tip");
  await widget.hover({ id: "email" });
  await widget.sees({ role: "tooltip", name: "This address is not complete." });
  await widget.screenshot("gallery-controls-error");
  await widget.leave();
  await widget.doesNotSee({ role: "tooltip" });
});

test("a press that ends outside the panel clicks nothing, and leaves nothing held", async (t) => {
  const { widget } = await openGallery(t, "controls");
  await widget.drag({ id: "save" }, { x: 500 });
  await widget.sees("Nothing has happened yet");
  await widget.click({ id: "cancel" });
  await widget.sees("Cancelled");
});

test("a finger presses buttons and enters fields", async (t) => {
  const { widget } = await openGallery(t, "controls", { touch: true });
  await widget.tap({ id: "save" });
  await widget.sees("Saved");
  await widget.tap(NAME);
  await widget.type("Ines");
  await widget.sees("Name: Ines");
});

test("formatted text wraps inside its box, and its link can be clicked", async (t) => {
  const { widget } = await openGallery(t, "text");
  const { box } = await widget.sees({ id: "rich" });
  const drawn = await widget.panel.locator("[data-id=rich] .text").evaluate((text) => {
    const range = new Range();
    range.selectNodeContents(text);
    return { right: range.getBoundingClientRect().right, bottom: text.getBoundingClientRect().bottom };
  });
  const padding = 8;
  assert.equal(drawn.bottom, box.y + box.height - padding);
  assert.ok(drawn.right <= box.x + box.width);

  await widget.click("italic");
  await widget.sees("Nothing has happened yet");
  await widget.click("Read the terms");
  await widget.sees("Link: /terms");
});

test("the wheel scrolls what is under it, and else the page; a long list makes only the rows in view", async (t) => {
  const { page, widget } = await openGallery(t, "scrolling");
  await page.evaluate(() => (document.body.style.height = "300vh"));
  await widget.wheel(90, { id: "box" });
  await widget.doesNotSee(/^Line 1$/);
  await widget.wheel(1_000_000, { id: "list" });
  await widget.click("Entry 10000");
  await widget.sees("Chose 10000");
  assert.ok((await widget.panel.locator("[data-id=list] .text").count()) < 20);
  assert.equal(await page.evaluate(() => scrollY), 0);

  await widget.wheel(50, { id: "status" });
  await until(() => page.evaluate(() => scrollY > 0));
});

test("a glow lies around its control, and an animation runs to its end and then rests", async (t) => {
  const { page, widget } = await openGallery(t, "effects");
  const panel = await widget.panel.boundingBox();
  const { at } = await pixelsOf(page, await widget.picture());
  const blueBeside = async (id) => {
    const { box, y } = await widget.sees({ id });
    return at(Math.round(2 * (box.x - panel.x - 1)), Math.round(2 * (y - panel.y)))[2];
  };
  assert.ok((await blueBeside("glow")) < (await blueBeside("plain")) - 40);

  const start = await widget.sees({ id: "moving" });
  await widget.click("Play");
  await widget.sees("Arrived");
  assert.equal((await widget.sees({ id: "moving" })).x, start.x + 200);

  const asksForFrame = () =>
    page.evaluate(async () => {
      const request = window.requestAnimationFrame;
      let asked = false;
      window.requestAnimationFrame = (callback) => ((asked = true), request(callback));
      for (let frame = 0; frame < 3; ++frame) await new Promise(request);
      window.requestAnimationFrame = request;
      return asked;
    });
  await until(async () => !(await asksForFrame()), "for the frames to stop");
});

test("the page's CSS does not reach into the widget, nor the widget's out", async (t) => {
  const { page, widget, show } = await openGallery(t, "controls", { policy: "" });
  await page.addStyleTag({ content: "#holder { position: absolute; left: 8px; top: 8px }" });
  const plain = {};
  for (const name of ["controls", "text"]) {
    await show(name);
    plain[name] = await widget.picture();
  }

  await page.addStyleTag({
    content: `
      *:not(html, body, #holder) { display: none !important; transform: scale(2) !important; opacity: .5 !important;
        margin: 9px !important; padding: 9px !important; border: 3px solid red !important; zoom: 2 !important }
      * { font: italic small-caps 900 30px/3 serif !important; color: red !important; letter-spacing: 4px !important;
        word-spacing: 9px !important; text-transform: uppercase !important; text-shadow: 2px 2px red !important;
        text-indent: 20px !important; text-decoration: underline !important; white-space: nowrap !important;
        -webkit-text-stroke: 1px lime !important; direction: rtl !important; word-break: break-all !important }
      #holder *::before { content: "intruder" }`,
  });
  for (const name of ["controls", "text"]) {
    await show(name);
    await until(async () => plain[name].equals(await widget.picture()), `for the page ${name} to look as before`);
  }

  await page.reload();
  const styleOfLookalike = () =>
    page.evaluate(() => {
      const input = document.body.appendChild(Object.assign(document.createElement("input"), { className: "panel" }));
      return [getComputedStyle(input).position, getComputedStyle(input).contain];
    });
  const before = await styleOfLookalike();
  await show("controls");
  assert.deepEqual(await styleOfLookalike(), before);
});
