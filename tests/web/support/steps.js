// What most journeys in the sample page begin with.

/** Goes through the sign-in form, which must be showing in its first presentation. */
export async function signIn(widget, { login, password }, { remember = false } = {}) {
  await widget.click("Already have an account?");
  await widget.fill({ id: "userName" }, login);
  await widget.fill({ id: "password" }, password);
  if (remember) await widget.click("Remember me on this computer");
  await widget.click({ id: "signIn" });
  await widget.sees("Sign Out");
}

/** Logos are fetched a second after they are shown. Needs a page that was opened with `clock: true`. */
export async function screenshotWithLogos(widget, name) {
  await widget.skip(1000);
  await widget.screenshot(name);
}
