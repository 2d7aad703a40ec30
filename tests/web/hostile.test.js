// The whole widget in front of a service that means harm, in a page that has no policy to stop it.

import { assert, openSamplePage, test } from "./support/harness.js";
import { signIn } from "./support/steps.js";

const ATTACK = "top.attacked=1";
const PROGRAM_NAME = `<img src=x onerror=${ATTACK}>`;

const MESSAGE = {
  id: "1",
  title: `<svg onload="${ATTACK}"></svg>News<script>${ATTACK}</script>`,
  content: `<img src="x" onerror="${ATTACK}"><iframe srcdoc="<script>${ATTACK}</script>"></iframe>
    <p><a href="javascript:${ATTACK}" onmouseover="${ATTACK}">plain</a></p>
    <p><a href=" JaVa&#9;Script:${ATTACK}">disguised</a></p>
    <p><a href="data:text/html,<script>${ATTACK}</script>">inline</a></p>
    <p><a href="https://partner.localhost/">honest</a></p>`,
};

// Pieces of AMF0, as strings of bytes.
const key = (name) => String.fromCharCode(name.length >> 8, name.length & 0xff) + name;
const text = (content) => `\x02${key(content)}`;
const entries = (object) => Object.entries(object).map(([name, value]) => key(name) + text(value));
const record = (object) => `\x03${entries(object).join("")}${key("")}\x09`;

const FORGERIES = [
  [key("website_name"), key("message") + record(MESSAGE) + key("website_name")],
  [text("Aurelian Laurels"), text(PROGRAM_NAME)],
  [text("https://aurelian.example"), text(`javascript:${ATTACK}`)],
  [text("https://ferrant.example/bonus/804"), text(`javascript:${ATTACK}`)],
];

/** Runs inside the page: forges what the gateway answers, and notes what the widget opens. */
function meddle(forgeries) {
  const { fetch, open } = window;
  window.fetch = async (address, options) => {
    const response = await fetch(address, options);
    if (!String(address).endsWith("/gateway.php")) return response;
    let body = Array.from(new Uint8Array(await response.arrayBuffer()), (byte) => String.fromCharCode(byte)).join("");
    const { length } = body; // A packet may be longer than it says, but not shorter.
    for (const [genuine, forged] of forgeries) body = body.replaceAll(genuine, forged).padEnd(length);
    return new Response(Uint8Array.from(body, (character) => character.charCodeAt(0)));
  };
  window.opened = [];
  window.open = (address, ...others) => (window.opened.push(address), open(address, ...others));
}

test("a hostile partner message, program name or link runs no script", async (t) => {
  const prepare = (page) => page.addInitScript(meddle, FORGERIES);
  const { widget, page, standIn } = await openSamplePage(t, {}, { prepare });
  const expectNoHarm = async () => {
    assert.equal(await page.evaluate(() => window.attacked), undefined);
    assert.equal(await widget.panel.locator("script, iframe, a, [onerror], [onload], [onmouseover]").count(), 0);
  };

  await widget.sees("News");
  for (const link of ["plain", "disguised", "inline", "honest"]) {
    await widget.click(link);
    await page.bringToFront();
  }
  await expectNoHarm();
  await widget.click("Don't show this again");
  await widget.click("Click here to continue");

  await signIn(widget, standIn.user);
  await widget.hover(PROGRAM_NAME);
  await expectNoHarm();
  await widget.click(PROGRAM_NAME);
  await widget.scrollTo("Program Website");
  await widget.click("Program Website");
  await expectNoHarm();

  await widget.click("Bonus");
  await widget.sees(PROGRAM_NAME);
  await widget.click("Halcyra Keys");
  await widget.click("Credit Card:");
  await widget.doesNotSee("Limited Time Bonus Hotel Offers");
  await widget.click("Get this bonus!!!");
  await expectNoHarm();

  // What has no scheme that can be read is a path of the service.
  const opened = await page.evaluate(() => window.opened);
  assert.deepEqual(opened.filter((address) => !address.startsWith("http://")), ["https://partner.localhost/"]);
});
