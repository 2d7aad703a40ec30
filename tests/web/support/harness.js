// What a test file imports:
//
//     test("a wrong password is refused", async (t) => {
//       const { widget, standIn } = await openSamplePage(t, { state: "01" });
//       await widget.fill({ id: "login" }, standIn.user.login);
//       await widget.click("Sign In");
//       await widget.sees("Form Error");
//       await widget.screenshot("sign-in-error");
//     });
//
// Each test gets its own cookies and its own service, and fails when its page reports an error. Its pages are in the
// mode that $QUORVANE_PAGE_MODE names, standards by default: many partners' pages are old.

import assert from "node:assert/strict";
import { once } from "node:events";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { delimiter, join } from "node:path";
import { test as nodeTest } from "node:test";

import { chromium } from "playwright-core";

import { built } from "./built.js";
import { StandIn } from "./StandIn.js";
import { Widget } from "./Widget.js";

export { assert };
export { until } from "./until.js";

/** The least that the widget needs of a page's policy. */
export const STRICT_POLICY = [
  "default-src 'none'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "connect-src 'self' http://*.localhost:*",
  "img-src data:",
  "require-trusted-types-for 'script'",
].join("; ");

/** The doctype that puts a page in each mode that a browser lays out in. */
export const DOCTYPES = {
  standards: "<!doctype html>",
  almost:
    '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" ' +
    '"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">',
  quirks: "",
};

export const PAGE_MODE = process.env.QUORVANE_PAGE_MODE || "standards";
assert.ok(PAGE_MODE in DOCTYPES, `QUORVANE_PAGE_MODE is one of ${Object.keys(DOCTYPES).join(", ")}`);

let browser;
let unfinished = 0;

/** As node's own; the tests of a file share one browser, which ends with the last of them. */
export function test(name, body) {
  ++unfinished;
  const finish = async () => {
    if (--unfinished === 0) await (await browser)?.close();
  };
  nodeTest(name, body).finally(finish);
}

/**
 * Starts the stand-in service and opens its sample page.
 *
 * @param startOptions The page's query: state, transparent, requestId, itemPos, skin, mode, auth, reminder.
 * @param options `clock` allows widget.skip(), and `touch` widget.tap(). `prepare(page)` runs before the page loads.
 *     `pageMode` overrides PAGE_MODE.
 * @returns The widget's driver, Playwright's page, the service, `visit(startOptions)`, which loads the page again, and
 *     `addressOf(startOptions)`, the page's address with them.
 */
export async function openSamplePage(t, startOptions = {}, { pageMode = PAGE_MODE, ...options } = {}) {
  const standIn = await StandIn.start();
  t.after(() => standIn.stop());
  const page = await newPage(t, options);
  const widget = new Widget(page, pageMode);
  const addressOf = (query = {}) => `${standIn.pageAddress}?${new URLSearchParams({ ...query, doctype: pageMode })}`;
  const visit = async (query = {}) => {
    await page.goto(addressOf(query));
    await expectMode(page, pageMode);
    await widget.panel.waitFor();
  };
  await visit(startOptions);
  return { widget, page, standIn, visit, addressOf };
}

/**
 * Opens a bare page under STRICT_POLICY that has loaded the script of a folder below build/web, and embedded nothing.
 * The element #holder stands between the buttons #before and #after.
 */
export async function openBarePage(t, folder, { policy = STRICT_POLICY, pageMode = PAGE_MODE, ...options } = {}) {
  const page = await newPage(t, options);
  const body = `${DOCTYPES[pageMode]}<script src="quorvane.js"></script>
    <button id="before">Before</button><div id="holder"></div><button id="after">After</button>`;
  const files = {
    "/": ["text/html", body],
    "/quorvane.js": ["text/javascript", readFileSync(built(`web/${folder}/quorvane.js`))],
    "/quorvane.wasm": ["application/wasm", readFileSync(built(`web/${folder}/quorvane.wasm`))],
  };
  const address = await serve(t, (request, response) => {
    const [type, content] = files[request.url] ?? ["text/plain"];
    response.writeHead(content ? 200 : 404, { "Content-Type": type, "Content-Security-Policy": policy }).end(content);
  });
  await page.goto(address);
  await expectMode(page, pageMode);
  return { page, widget: new Widget(page, pageMode) };
}

/** Starts the program of a bare page. The page keeps it as `window.running`. */
export function embed(page, settings = {}) {
  return page.evaluate(
    async (given) => void (window.running = await Quorvane.embed(document.getElementById("holder"), given)),
    { serviceUrl: "http://service.localhost", authKey: "key", ...settings },
  );
}

/** Answers requests on a free port for the length of the test, and gives the address. */
export async function serve(t, handle) {
  const server = createServer(handle);
  await once(server.listen(0, "127.0.0.1"), "listening");
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  return `http://page.localhost:${server.address().port}`;
}

async function newPage(t, { clock = false, touch = false, prepare }) {
  browser ??= chromium.launch({ executablePath: findChromium(), args: ["--disable-lcd-text"] });
  const context = await (
    await browser
  ).newContext({
    viewport: { width: 1200, height: 760 },
    deviceScaleFactor: 2,
    hasTouch: touch,
    permissions: ["clipboard-read", "clipboard-write"],
  });
  const page = await context.newPage();

  const errors = [];
  page.on("pageerror", (error) => errors.push(error.stack ?? error.message));
  page.on("console", (message) => {
    // A request that fails is the client's to handle.
    if (message.type() === "error" && !message.text().startsWith("Failed to load resource"))
      errors.push(message.text());
  });
  t.after(async () => {
    await context.close();
    assert.deepEqual(errors, [], "the page reported errors");
  });

  if (clock) await page.clock.install();
  await prepare?.(page);
  return page;
}

/** Fails unless the page is in that mode. A script tells almost-standards mode from standards by the doctype only. */
async function expectMode(page, mode) {
  const found = await page.evaluate(() => {
    if (document.compatMode === "BackCompat") return "quirks";
    return document.doctype?.publicId.includes("Transitional") ? "almost" : "standards";
  });
  assert.equal(found, mode, "the page is in another mode");
}

function findChromium() {
  const onPath = process.env.PATH.split(delimiter).map((folder) => join(folder, "chromium"));
  return process.env.QUORVANE_CHROMIUM ?? onPath.find(existsSync) ?? assert.fail("chromium is not on the PATH");
}
