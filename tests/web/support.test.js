// The support screen and the donation form in the sample page.

import { assert, openSamplePage, test } from "./support/harness.js";
import { signIn } from "./support/steps.js";

test("a user changes the settings, the profile and the password, and removes the account", async (t) => {
  const { widget, page, standIn } = await openSamplePage(t);
  const open = async (section) => {
    await widget.click("Support");
    await widget.click(section);
  };
  const dismiss = async (text) => {
    await widget.sees(text);
    await widget.click("OK");
  };
  await signIn(widget, standIn.user, { remember: true });
  await widget.click("Support");
  await widget.screenshot("support");

  await open("Alert settings");
  await widget.click("Send alerts on e-mail");
  await widget.screenshot("support-alerts");
  await widget.click("Save settings");
  await dismiss("Alert settings where saved");

  await open("Change profile");
  await widget.holds({ id: "signAccount" }, standIn.user.login);
  await widget.screenshot("support-profile");
  await widget.fill({ id: "signPassword" }, "a guess");
  await widget.press("Enter");
  await widget.sees("This is not your password.");
  await widget.screenshot("support-profile-refused");
  await widget.fill({ id: "signPassword" }, standIn.user.password);
  await widget.press("Enter");
  await dismiss("Profile Updated");

  await open("Change password");
  await widget.fill({ id: "oldPassword" }, standIn.user.password);
  await widget.fill({ id: "newPassword" }, "new horizons");
  await widget.fill({ id: "confirmPassword" }, "new horizons");
  await widget.press("Enter");
  await dismiss("Password Changed");

  await open("Help");
  await widget.screenshot("support-help");

  await open("Remove account");
  await widget.screenshot("support-removal");
  await widget.fill({ id: "password" }, "new horizons");
  await widget.click({ id: "submit" });
  await standIn.prints(/Your account has been removed/);
  await widget.doesNotSee("Sign Out");
  const remembered = (await page.context().cookies()).filter(({ name }) => name === "qv_auto_login_value");
  assert.deepEqual(remembered.filter(({ value }) => value), []);
});

test("a visitor reads the terms from the donation form, comes back and donates", async (t) => {
  const { widget } = await openSamplePage(t);
  await widget.click("Support");
  await widget.click("Buy Vesk a drink");
  await widget.screenshot("donation");
  await widget.click("terms and conditions.");
  await widget.sees(/A donation is voluntary/);
  await widget.screenshot("support-terms");
  await widget.click("Back");

  await widget.click({ id: "Beer" });
  await widget.holds({ id: "txtMoneyAmount" }, "4.99");
  await widget.fill({ id: "txtCardNumber" }, "4242 4242 4242 4242");
  await widget.fill({ id: "txtSecurityCode" }, "123");
  for (const id of ["txtMonth", "txtYear"]) {
    await widget.click({ id });
    await widget.press("End", "Enter");
  }
  await widget.click("I agree with the");
  await widget.screenshot("donation-filled");
  await widget.click({ id: "btnBuy" });
  await widget.sees("Thank You!");
});
