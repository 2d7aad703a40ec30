// The widget in the sample page: what passes between the two.

import { assert, openSamplePage, test, until } from "./support/harness.js";
import { signIn } from "./support/steps.js";

test("a remembered user is kept in the page's cookies until signing out", async (t) => {
  const { widget, page, standIn, visit } = await openSamplePage(t);
  const cookieNames = async () => (await page.context().cookies()).map(({ name }) => name);
  await widget.sees("Sign-up is free!");
  await widget.screenshot("sign-up");
  await signIn(widget, standIn.user, { remember: true });
  assert.ok((await cookieNames()).includes("qv_auto_login_value"));

  // Without the service's session, only the page's cookie can sign the user in.
  await page.context().clearCookies({ name: /^(?!qv_auto_login_value$)/ });
  await visit();
  await widget.click("Sign Out");
  await page.getByText("You have signed out of Quorvane.").waitFor();
  assert.ok(!(await cookieNames()).includes("qv_auto_login_value"));
});

test("the link of a reminder mail opens the reminder screen with its code", async (t) => {
  const { widget, standIn, visit } = await openSamplePage(t, { state: "02" });
  await widget.fill({ id: "forgotEmail" }, standIn.user.login);
  await widget.click("Send Code");
  const [, code] = await standIn.prints(/Your reminder code: (\S+)/);

  await visit({ reminder: code });
  await widget.holds({ id: "txtReminderCode" }, code);
  await widget.screenshot("reminder");
  await widget.fill({ id: "reminderEmail" }, standIn.user.login);
  await widget.fill({ id: "newPassword" }, "new horizons");
  await widget.fill({ id: "cnfrmPassword" }, "new horizons");
  await widget.press("Enter");
  await widget.sees("Password Changed");
});

test("the widget fades when it is left alone, comes back under the pointer, and closes", async (t) => {
  const { widget, page } = await openSamplePage(t, { transparent: "0.3" }, { clock: true });
  await widget.sees("Sign-up is free!");
  await widget.skip(8000);
  await widget.skip(2000);
  await until(async () => (await widget.opacity("Sign-up is free!")) === 0.3, "for the widget to fade");

  await widget.hover("Sign-up is free!");
  await until(async () => (await widget.opacity("Sign-up is free!")) === 1, "for the widget to come back");

  await widget.click({ role: "button", name: "Close" });
  await page.locator("#closed").waitFor();
  assert.equal(await widget.panel.count(), 0);
});
