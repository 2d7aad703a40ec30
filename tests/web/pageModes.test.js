// The widget in pages of every mode: an old partner's page may have an almost-standards doctype, or none.

import { DOCTYPES, PAGE_MODE, assert, openSamplePage, test } from "./support/harness.js";

const [STANDARDS, ...OTHER_MODES] = Object.keys(DOCTYPES);

test("every mode of the page shows the widget alike to the pixel, and a press on a link's words works", async (t) => {
  if (PAGE_MODE !== STANDARDS) return t.skip("the run on standards pages compares the modes");
  const pages = await Promise.all(
    Object.keys(DOCTYPES).map((pageMode) => openSamplePage(t, {}, { pageMode, clock: true })),
  );
  const each = (act) => Promise.all(pages.map(({ widget, standIn }) => act(widget, standIn.user)));
  /** Compares each page's panel with the standards page's; a name saves the pictures, each in its mode's folder. */
  const alike = async (screen, name) => {
    const [standard, ...others] = await each((widget) => widget.restingPicture({ caret: "hide" }));
    others.forEach((picture, index) => assert.ok(picture.equals(standard), `${screen} in ${OTHER_MODES[index]} mode`));
    if (name) await each((widget) => widget.screenshot(name));
  };

  await each((widget) => widget.sees("Sign-up is free!"));
  await alike("the sign-up form");
  // Only a press on the link's words leads on.
  await each((widget) => widget.click("Already have an account?"));
  await each((widget) => widget.sees({ id: "userName" }));
  await alike("the sign-in form", "sign-in");

  await each(async (widget, { login }) => {
    await widget.fill({ id: "userName" }, login);
    await widget.fill({ id: "password" }, "a guess");
    await widget.click({ id: "signIn" });
    await widget.sees("OK");
  });
  await alike("an alert", "sign-in-refused");

  await each(async (widget, { password }) => {
    await widget.click("OK");
    await widget.fill({ id: "password" }, password);
    await widget.click({ id: "signIn" });
    await widget.sees("Aurelian Laurels");
    await widget.doesNotSee("Loading...");
    // The logos come a second later.
    await widget.skip(1000);
  });
  await alike("Totals");

  await each(async (widget) => {
    await widget.click("Aurelian Laurels");
    await widget.sees("Partner Bonuses");
    await widget.skip(1000);
  });
  await alike("an account's card");
});
