// The trip calculator in the sample page.

import { openSamplePage, test } from "./support/harness.js";
import { screenshotWithLogos, signIn } from "./support/steps.js";

test("a traveller compares programs, mails the details and goes on to add an account", async (t) => {
  const { widget, standIn } = await openSamplePage(t, {}, { clock: true });
  await signIn(widget, standIn.user);
  await widget.doesNotSee("Loading...");
  await widget.click("Calculator");
  await widget.sees("Choose an airline");
  await widget.doesNotSee("Loading...");
  await widget.screenshot("calculator-search");

  await widget.fill({ id: "txtFrom" }, "new y");
  await widget.click("New York, Kennedy (JFK)");
  await widget.holds({ id: "txtFrom" }, "JFK");
  await widget.fill({ id: "txtTo1" }, "heath");
  await widget.sees("London, Heathrow (LHR)");
  await widget.press("ArrowDown");
  await widget.screenshot("calculator-suggestions");
  await widget.press("Enter");
  await widget.holds({ id: "txtTo1" }, "LHR");
  await widget.click({ id: "txtAirlineName" });
  await widget.click("Aurelian Airways");
  await widget.click({ id: "txtTicketClassName" });
  await widget.click("Economy");
  await widget.fill({ id: "txtTo2" }, "FCO");
  await widget.press("Enter");

  await widget.sees({ id: "preOpenedImage", nth: 1 });
  await screenshotWithLogos(widget, "calculator-teasers");
  await widget.click({ id: "preOpenedImage" });
  await widget.sees({ id: "showPartnersBtn" });
  await screenshotWithLogos(widget, "calculator-result");

  await widget.click({ id: "selectProgram" });
  await widget.click({ id: "awardCombo" });
  await widget.click("Economy Flex");
  await widget.click({ id: "awardArrowDown" });
  await widget.sees("Solmara Sunrays");
  await widget.click({ id: "awardArrowDown" });
  await widget.click("Kestrio Wingspan");
  await widget.click({ role: "button", name: "Close", within: { id: "itemsContainer" } });
  await widget.sees("track miles/pts");

  await widget.click({ id: "lblDescription" });
  await widget.sees("JFK - LHR");
  await screenshotWithLogos(widget, "calculator-flight-details");
  await widget.click("Click to close");

  await widget.click({ id: "detailsLink" });
  await standIn.prints(/Kestrio Wingspan: \d+ miles/);
  await widget.click("OK");

  await widget.click("Advanced Settings");
  await widget.click("Elite miles");
  await widget.screenshot("calculator-settings");
  await widget.click("Click here to continue");

  await widget.click("track miles/pts");
  await widget.doesNotSee("Trip summary:");
  await widget.sees("Kestrio Wingspan");
});

test("the page's link opens its hotel calculation", async (t) => {
  const { widget, page } = await openSamplePage(t, {}, { clock: true });
  await page.getByRole("link", { name: "Four nights in London" }).click();
  await widget.sees({ id: "showPartnersBtn" });
  await screenshotWithLogos(widget, "calculator-hotel");

  await widget.click("Hotels in London");
  await widget.sees("$1,148");
  await widget.sees("Halcyra Hotels");
  await screenshotWithLogos(widget, "calculator-hotel-details");
  await widget.press("Escape");
  await widget.doesNotSee("Hotel information:");
});
