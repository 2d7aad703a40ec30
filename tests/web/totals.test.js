// Totals in the sample page: the list, the account card, and an account's life from adding to deleting.

import { openSamplePage, test } from "./support/harness.js";
import { screenshotWithLogos, signIn } from "./support/steps.js";

async function openTotals(t) {
  const { widget, standIn } = await openSamplePage(t, {}, { clock: true });
  await signIn(widget, standIn.user);
  await widget.sees("Aurelian Laurels");
  await widget.doesNotSee("Loading...");
  return widget;
}

test("an account is opened and updated, and an alert is read and dismissed", async (t) => {
  const widget = await openTotals(t);
  await screenshotWithLogos(widget, "totals-list");

  await widget.click("Aurelian Laurels");
  await widget.sees("Partner Bonuses");
  await screenshotWithLogos(widget, "totals-card");
  await widget.click("Update");
  await widget.sees("Redeemable miles - 52,790");
  await widget.doesNotSee("Loading...");
  await widget.scrollTo("450 MI");
  await screenshotWithLogos(widget, "totals-card-activity");
  await widget.click("Back");

  await widget.click("Borealine Glow");
  await screenshotWithLogos(widget, "totals-card-alerts");
  await widget.click("Miles expire soon");
  await widget.sees("Your 31,800 Borealine Glow miles expire on");
  await screenshotWithLogos(widget, "totals-alert");
  await widget.click("dissmiss alert");
  await widget.sees("Status ends soon");
  await widget.doesNotSee("Miles expire soon");
});

test("an account is refused, added, edited and deleted", async (t) => {
  const widget = await openTotals(t);
  await widget.click("Add Program");
  await screenshotWithLogos(widget, "totals-add");
  await widget.click({ id: "txtProgramName" });
  await widget.click("Kestrio Wingspan");
  await widget.fill({ id: "txtAccount" }, "KW 100 200");
  await widget.fill({ id: "txtPassword" }, "wrong");
  await widget.fill({ id: "lastName" }, "Avery");
  await widget.fill({ id: "pin" }, "1234");
  await widget.press("Enter");
  await widget.click("OK");
  await widget.sees("The program did not accept this password.");
  await screenshotWithLogos(widget, "totals-add-refused");
  await widget.fill({ id: "txtPassword" }, "compass");
  await widget.click({ id: "btnConfirm" });
  await widget.sees(/Robin\s+-\s+KW100200/);

  await widget.click("Edit");
  await widget.holds({ id: "txtAccount" }, "KW100200");
  await screenshotWithLogos(widget, "totals-edit");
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
