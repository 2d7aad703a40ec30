// Totals in the sample page: the list, the account card, and an account's life from adding to deleting.

import { openSamplePage, test } from "./support/harness.js";
import { signIn } from "./support/steps.js";

/** Takes the picture once the logos, which wait for a second, have come. */
async function screenshot(widget, name) {
  await widget.skip(1000);
  await widget.screenshot(`totals-${name}`);
}

async function openTotals(t) {
  const { widget, standIn } = await openSamplePage(t, {}, { clock: true });
  await signIn(widget, standIn.user);
  await widget.sees("Aurelian Laurels");
  await widget.doesNotSee("Loading...");
  return widget;
}

test("an account is opened and updated, and an alert is read and dismissed", async (t) => {
  const widget = await openTotals(t);
  await screenshot(widget, "list");

  await widget.click("Aurelian Laurels");
  await widget.sees("Partner Bonuses");
  await screenshot(widget, "card");
  await widget.click("Update");
  await widget.sees("Redeemable miles - 52,790");
  await widget.doesNotSee("Loading...");
  await widget.scrollTo("450 MI");
  await screenshot(widget, "card-activity");
  await widget.click("Back");

  await widget.click("Borealine Glow");
  await screenshot(widget, "card-alerts");
  await widget.click("Miles expire soon");
  await widget.sees("Your 31,800 Borealine Glow miles expire on");
  await screenshot(widget, "alert");
  await widget.click("dissmiss alert");
  await widget.sees("Status ends soon");
  await widget.doesNotSee("Miles expire soon");
});

test("an account is refused, added, edited and deleted", async (t) => {
  const widget = await openTotals(t);
  await widget.click("Add Program");
  await screenshot(widget, "add");
  await widget.click({ id: "txtProgramName" });
  await widget.click("Kestrio Wingspan");
  await widget.fill({ id: "txtAccount" }, "KW 100 200");
  await widget.fill({ id: "txtPassword" }, "wrong");
  await widget.fill({ id: "lastName" }, "Avery");
  await widget.fill({ id: "pin" }, "1234");
  await widget.press("Enter");
  await widget.click("OK");
  await widget.sees("The program did not accept this password.");
  await screenshot(widget, "add-refused");
  await widget.fill({ id: "txtPassword" }, "compass");
  await widget.click({ id: "btnConfirm" });
  await widget.sees(/Robin\s+-\s+KW100200/);

  await widget.click("Edit");
  await widget.holds({ id: "txtAccount" }, "KW100200");
  await screenshot(widget, "edit");
  await widget.fill({ id: "txtAccount" }, "KW300");
  await widget.fill({ id: "txtPassword" }, "compass");
  await widget.fill({ id: "pin" }, "1234");
  await widget.press("Enter");
  await widget.sees(/Robin\s+-\s+KW300/);
  await widget.doesNotSee("Loading...");

  await widget.click("Delete");
  await widget.click("Yes");
  await widget.sees("Buy Vesk a coffee");
  await widget.doesNotSee("Kestrio Wingspan");
});
