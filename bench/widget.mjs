// Measures the widget in Chromium, inside the sample page. Reads the service's reply with the long list of accounts
// from its input, and writes its figures as JSON.

import { readFileSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { gzipSync } from "node:zlib";

import { assert, openSamplePage } from "../tests/web/support/harness.js";
import { signIn } from "../tests/web/support/steps.js";
import { countActivity, timeFrames } from "./tracing.mjs";

const WHEEL_TURNS = 200;
const WHEEL_TURN = 96;
const OPENINGS = 6;
const FLIGHT_NUMBERS = /^[A-Z]{2,3}\d+, /;
const IDLE_SECONDS = 5;
/** Longer than an item takes to open and to scroll into view. */
const OPENING_TIME = 1200;
/** Longer than pictures take to load. */
const SETTLING_TIME = 2000;
/** Longer than the timers that run once after a start: that of the first fading, and that of saving the logos. */
const START_UP_TIME = 13_000;

const accountsReply = readFileSync(0);
const downloads = [];
const cleanUps = [];

async function prepare(page) {
  page.on("response", (response) => {
    const ofThePage = /^\/[^/]*$/.test(new URL(response.url()).pathname) && response.url().startsWith(page.url());
    if (!ofThePage) downloads.push(response.body());
  });
}

async function measure() {
  const { widget, page, standIn } = await openSamplePage({ after: (step) => cleanUps.push(step) }, {}, { prepare });
  cleanUps.push(() => page.context().browser().close());

  // All that the widget has fetched when it shows its first screen: script, module, texts, pictures and replies.
  await widget.sees("Sign-up is free!");
  await sleep(SETTLING_TIME);
  const download = (await Promise.all(downloads)).reduce((sum, body) => sum + gzipSync(body).length, 0);
  page.removeAllListeners("response");

  await page.route("**/gateway.php*", (route) => {
    const asksForAccounts = route.request().postData()?.includes("getUserLPrograms");
    return asksForAccounts ? route.fulfill({ body: accountsReply }) : route.continue();
  });
  await signIn(widget, standIn.user);
  await widget.hover("1,137");
  await sleep(START_UP_TIME);

  const idle = { seconds: IDLE_SECONDS, ...(await countActivity(page, () => sleep(IDLE_SECONDS * 1000))) };

  // Silence must not be the trace's own.
  const { repaints } = await countActivity(page, () => widget.wheel(WHEEL_TURN).then(() => sleep(200)));
  assert.ok(repaints > 0, "the trace shows no repaints");

  const scrolling = await timeFrames(page, async () => {
    for (let turn = 0; turn < WHEEL_TURNS; ++turn) {
      await page.mouse.wheel(0, WHEEL_TURN);
      await sleep(20);
    }
  });
  await widget.doesNotSee("1,137");

  await widget.click("Calculator");
  await widget.sees("Choose an airline");
  await widget.doesNotSee("Loading...");
  await widget.fill({ id: "txtFrom" }, "JFK");
  await widget.fill({ id: "txtTo1" }, "LHR");
  await widget.fill({ id: "txtTo2" }, "FCO");
  await widget.click({ id: "txtAirlineName" });
  await widget.click("Aurelian Airways");
  await widget.click({ id: "txtTicketClassName" });
  await widget.click("Economy Flex");
  await widget.click({ id: "btnSearch" });
  await sleep(SETTLING_TIME);

  const opening = [];
  const headers = await widget.all({ text: FLIGHT_NUMBERS });
  // By turns, so that one closes while the other opens.
  for (let turn = 0; turn < OPENINGS; ++turn) {
    const { text } = headers[turn % 2];
    await widget.wheel(-2000);
    await widget.scrollTo(text);
    await widget.hover(text);
    const frames = await timeFrames(page, async () => {
      await page.mouse.down();
      await page.mouse.up();
      await sleep(OPENING_TIME);
    });
    assert.ok(frames.length > 1, "a result item does not open");
    opening.push(...frames);
  }

  return { download, idle, scrolling, opening };
}

try {
  console.log(JSON.stringify(await measure()));
} finally {
  for (const step of cleanUps) await step();
}
