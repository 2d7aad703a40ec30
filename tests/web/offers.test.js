// The partners' offers in the sample page.

import { assert, openSamplePage, test, until } from "./support/harness.js";
import { screenshotWithLogos, signIn } from "./support/steps.js";

test("the page's link opens its stored search, where a bonus can be had", async (t) => {
  const { widget, page, standIn } = await openSamplePage(t, {}, { clock: true });
  await signIn(widget, standIn.user, { remember: true });
  await page.getByRole("link", { name: "Offers, New York to London" }).click();
  await page.waitForURL(/requestId/);
  await widget.sees("Search result: from New York to London");
  await widget.sees("Fly from New York to London");
  await widget.doesNotSee("Loading...");
  await screenshotWithLogos(widget, "offers-stored-search");

  await page.context().route("https://aurelian.example/**", (route) => route.fulfill({ body: "The partner's page" }));
  const opened = page.context().waitForEvent("page");
  await widget.click("Get this bonus!!!");
  const partnerPage = await opened;
  await partnerPage.waitForLoadState();
  assert.equal(partnerPage.url(), "https://aurelian.example/bonus/501");
  await standIn.prints(/You are registered for a bonus/);
});

test("a traveller browses a program's offers, and searches between two places", async (t) => {
  const { widget, standIn } = await openSamplePage(t, { state: "2" }, { clock: true });
  await signIn(widget, standIn.user);
  await widget.sees("Halcyra Keys");
  await widget.doesNotSee("Loading...");
  await screenshotWithLogos(widget, "bonus-list");

  await widget.click("Aurelian Laurels");
  await widget.sees("Limited Time Bonus Airline Offers");
  await screenshotWithLogos(widget, "offers-program");
  await widget.click("Back");
  await widget.doesNotSee("Loading...");

  await widget.fill({ id: "textFrom" }, "new y");
  await widget.click("New York, Kennedy (JFK)");
  await widget.fill({ id: "textTo" }, "London");
  await widget.press("Enter");
  await widget.sees("Search result: from JFK to London");
  await widget.sees("FLY");
  await screenshotWithLogos(widget, "offers-search");
});

test("a bonus is selected and counts in the calculator", async (t) => {
  const { widget, page } = await openSamplePage(t, {}, { clock: true });
  const summary = { role: "radio", name: "add to my miles summary" };
  const tripMiles = async () => Number((await widget.sees(/^\+[\d,]+ /)).text.replace(/\D/g, ""));
  await page.getByRole("link", { name: "Four nights in London" }).click();
  await widget.sees({ id: "showPartnersBtn" });
  const before = await tripMiles();

  await widget.click({ id: "showPartnersBtn" });
  await widget.click("Credit Card:");
  await widget.sees("Limited Time Bonus Credit Card Offers");
  await widget.click(summary);
  await widget.sees({ ...summary, selected: true });
  await screenshotWithLogos(widget, "offers-selected");

  await widget.click("Back");
  await until(async () => (await tripMiles()) > before, "for the bonus to count");
});
