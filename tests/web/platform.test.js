// The browser's side of each platform interface, through programs/Probe.cpp.

import { STRICT_POLICY, assert, embed, openBarePage, serve, test, until } from "./support/harness.js";
import { pixelsOf } from "./support/pixels.js";

async function openProbe(t, settings, options) {
  const { page, widget } = await openBarePage(t, "probe", options);
  await embed(page, settings);
  const ask = (operation, argument) =>
    page.evaluate(
      ([name, json]) => new Promise((answer) => Object.assign(window, { answer }).holder[name](json)),
      [operation, JSON.stringify(argument)],
    );
  await page.evaluate(() => {
    window.noticed = [];
    window.notice = (what) => noticed.push(String(what));
  });
  return { page, widget, ask, noticed: () => page.evaluate(() => noticed) };
}

const svg = (content) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">${content}</svg>`;

test("text takes the room that its format gives, and is drawn in the room that was measured", async (t) => {
  const { widget, ask } = await openProbe(t);
  await ask("showPicture", { file: svg("") });
  // A digit of the font is 0.556 of its size wide, so five take 30.6 pixels.
  const cases = [
    [{ markup: "" }, 0, 14],
    [{ markup: "12345" }, 31, 14],
    [{ markup: "12345<br>1", leading: 2 }, 31, 32],
    [{ markup: "12345<br>" }, 31, 14],
    [{ markup: "<p>12345</p><p>2</p>" }, 31, 34],
    [{ markup: "<p>2</p><ul><li>12345</li><li>2</li></ul>" }, 45, 51],
    [{ markup: '2<font size="20">2</font>' }, 18, 24],
    [{ markup: '<font size="8">2</font>' }, 5, 10],
    [{ markup: "12345 23456 34567", width: 31 }, 31, 42],
    [{ markup: "12345 23456 34567", width: 80 }, 65, 28],
    [{ markup: "1234567890", width: 33 }, 31, 28],
    [{ markup: "<ul><li>12345 23456</li></ul>", width: 70 }, 45, 28],
    [{ markup: '12345<img src="missing">' }, 31, 14],
    [{ markup: '12345<img src="shown" height="40">' }, 111, 40],
    [{ markup: '<img src="shown" width="400">', width: 100 }, 100, 50],
    // A line of small pictures is as high as one of text.
    [{ markup: '<img src="shown" height="8"><img src="shown" height="8">' }, 32, 14],
    [{ markup: '12345 <img src="shown" height="8">', width: 31 }, 31, 28],
  ];
  for (const [text, width, height] of cases) {
    assert.deepEqual(await ask("showText", text), { width, height }, JSON.stringify(text));
    if (text.markup) assert.equal((await widget.panel.locator(".text").boundingBox()).height, height, text.markup);
  }
});

test("text is measured alike while the page hides or scales the widget, and links are found", async (t) => {
  const { page, ask } = await openProbe(t);
  const text = { markup: '12345 <a href="https://a.example/">23456</a>', width: 40 };
  for (const style of [{ display: "none" }, { display: "", transform: "scale(1.5)" }]) {
    await page.evaluate((given) => Object.assign(holder.style, given), style);
    assert.deepEqual(await ask("showText", text), { width: 31, height: 28 });
  }
  assert.equal(await ask("linkAt", { x: 28, y: 21 }), "https://a.example/");
  assert.equal(await ask("linkAt", { x: 28, y: 7 }), "");
  assert.equal(await ask("linkAt", { x: 35, y: 21 }), "");
});

test("hostile text and pictures run no script and load nothing, with no policy to stop them", async (t) => {
  const { page, widget, ask } = await openProbe(t, {}, { policy: "" });
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const attack = "window.attacked=1";
  await ask("showText", {
    width: 300,
    markup: `<script>${attack}</script><style>*{display:none}</style><img src="http://evil.localhost/a" onerror="${attack}">
      <iframe src="javascript:${attack}"></iframe><svg onload="${attack}"></svg>
      <a href="javascript:${attack}" onclick="${attack}">prize</a> &lt;img src=x onerror="${attack}"&gt;
      <font color="red;background:url(http://evil.localhost/b)">end</font>`,
  });
  await ask("showPicture", { file: svg(`<script>top.attacked=1</script><image href="http://evil.localhost/c"/>`) });
  await widget.click("prize");

  await widget.sees(`<img src=x onerror="${attack}">`);
  const tags = await widget.panel.evaluate((panel) => [...panel.querySelectorAll("*")].map((each) => each.localName));
  assert.deepEqual([...new Set(tags)].sort(), ["div", "span"]);
  assert.equal(await page.evaluate(() => window.attacked), undefined);
  assert.deepEqual(requests, []);
});

test("a sliced picture keeps its margins, has sharp edges, and shows no seam at any zoom", async (t) => {
  const { page, widget, ask } = await openProbe(t);
  assert.equal(await ask("showPicture", { file: "<html>no picture</html>" }), null);
  const file = svg('<path d="M0 0h20v10H0z" fill="#f00"/><path d="M2 2h16v6H2z" fill="#008"/>');
  assert.deepEqual(await ask("showPicture", { file, slice: 3 }), { width: 20, height: 10 });

  const sharp = await pixelsOf(page, await widget.picture());
  assert.deepEqual(
    [sharp.at(3, 500), sharp.at(4, 500)],
    [
      [255, 0, 0],
      [0, 0, 136],
    ],
  );
  assert.deepEqual(
    [sharp.at(300, 3), sharp.at(300, 4)],
    [
      [255, 0, 0],
      [0, 0, 136],
    ],
  );
  for (const zoom of [1, 0.625, 0.75, 1.1]) {
    await page.evaluate((factor) => (holder.style.zoom = factor), zoom);
    const { at, width } = await pixelsOf(page, await widget.picture());
    // Neither colour has any green, but the white page behind them has.
    for (let x = 3; x < width - 4; ++x) assert.ok(at(x, 100)[1] < 3, `a seam at ${x}, zoomed by ${zoom}`);
  }
});

test("brightness multiplies each channel and lightness adds to it", async (t) => {
  const { page, widget, ask } = await openProbe(t);
  const file = svg('<path d="M0 0h20v10H0z" fill="rgb(20 100 240)"/>');
  const cases = [
    [{ brightness: 0.5 }, [10, 50, 120]],
    [{ lightness: 40 }, [60, 140, 255]],
    [{ brightness: 1.2, lightness: -40 }, [0, 80, 248]],
  ];
  for (const [filters, expected] of cases) {
    await ask("showPicture", { file, ...filters });
    const found = (await pixelsOf(page, await widget.picture())).at(300, 500);
    assert.ok(
      found.every((level, channel) => Math.abs(level - expected[channel]) <= 2),
      `${found} for ${expected}`,
    );
  }
});

test("a covered field does not take the caret, and an open one keeps it when it is moved", async (t) => {
  const { widget, ask, noticed } = await openProbe(t);
  const field = { role: "textbox" };
  await ask("placeField", { covered: true });
  await widget.click(field);
  await widget.type("lost");
  await ask("placeField", { covered: false });
  await widget.click(field);
  await widget.type("ke");
  await ask("placeField", { covered: false });
  await widget.type("pt");
  await widget.holds(field, "kept");
  assert.ok(!(await noticed()).includes("inactive"));
});

test("a finger's drag is reported in the panel's pixels up to its end, and does not scroll the page", async (t) => {
  const { page, widget, noticed } = await openProbe(t, {}, { touch: true });
  await page.evaluate(() => (holder.style.cssText = "transform: scale(2); transform-origin: 0 0; height: 300vh"));
  const { x, y } = await widget.panel.boundingBox();
  const devtools = await page.context().newCDPSession(page);
  const touch = (type, ...touchPoints) => devtools.send("Input.dispatchTouchEvent", { type, touchPoints });
  await touch("touchStart", { x: x + 100, y: y + 400 });
  await touch("touchMove", { x: x + 700, y: y + 100 });
  await touch("touchEnd");

  await until(async () => (await noticed()).includes("leave,350,50"));
  assert.deepEqual(await noticed(), ["active", "down,50,200", "move,350,50", "up,350,50", "leave,350,50"]);
  assert.equal(await page.evaluate(() => scrollY), 0);
});

test("a change of network is noticed, and an opened page gets no hold on ours", async (t) => {
  const { page, ask, noticed } = await openProbe(t);
  const [opened] = await Promise.all([page.context().waitForEvent("page"), ask("openAddress", page.url())]);
  await opened.locator("#before").waitFor();
  assert.equal(await opened.evaluate(() => window.opener), null);
  await page.context().setOffline(true);
  await until(async () => (await noticed()).includes("network"));
});

test("requests keep the service's cookies, and end in one of three ways", async (t) => {
  let stalled = false;
  const handle = (request, response) => {
    response.setHeader("Access-Control-Allow-Origin", request.headers.origin);
    response.setHeader("Access-Control-Allow-Credentials", "true");
    response.setHeader("Access-Control-Allow-Headers", "Content-Type");
    if (request.method === "OPTIONS") return void response.end();
    if (request.url === "/stall") return void (stalled = true);
    if (request.url === "/drop") return void request.socket.destroy();
    response.writeHead(request.url === "/missing" ? 404 : 200, { "Set-Cookie": "session=7" });
    response.write(`${request.method} ${request.headers["content-type"]} ${request.headers.cookie} `);
    request.pipe(response);
  };
  const [serviceUrl, elsewhere] = [await serve(t, handle), await serve(t, handle)];
  const { widget, ask } = await openProbe(t, { serviceUrl }, { clock: true });

  const cases = [
    [{ url: `${serviceUrl}/missing` }, ["answered", 404, "GET undefined undefined "]],
    [{ url: serviceUrl, body: "Zürich" }, ["answered", 200, "POST application/x-amf session=7 Zürich"]],
    [{ url: elsewhere }, ["answered", 200, "GET undefined undefined "]],
    [{ url: `${serviceUrl}/drop` }, ["unreachable", 0, ""]],
    [{ url: "http://" }, ["refused", 0, ""]],
    [{ url: "data:text/plain,secret" }, ["refused", 0, ""]],
  ];
  for (const [request, expected] of cases) assert.deepEqual(await ask("send", request), expected, request.url);

  const late = ask("send", { url: `${serviceUrl}/stall`, timeLimit: 600_000 });
  await until(() => stalled);
  await widget.skip(600_000);
  assert.deepEqual(await late, ["unreachable", 0, ""]);
});

test("XML becomes a tree, and what is not well-formed becomes nothing", async (t) => {
  // Chromium styles its own report of a malformed document inline, and would complain of that.
  const { ask } = await openProbe(t, {}, { policy: `${STRICT_POLICY}; style-src 'unsafe-inline'` });
  assert.deepEqual(
    await ask("parseXml", '\uFEFF<?xml version="1.0"?><a> é &amp; <!-- c --><b><![CDATA[ <i> ]]></b></a>'),
    {
      name: "a",
      text: "é &",
      children: [{ name: "b", text: " <i> ", children: [] }],
    },
  );
  const nested = (depth) => "<a>".repeat(depth) + "</a>".repeat(depth);
  for (const document of ["", "text", "<a><b></a>", "<a/><b/>", "<a>&nbsp;</a>", nested(65)]) {
    assert.equal(await ask("parseXml", document), null, document);
  }
});

test("page functions get their arguments, may be missing or throw, and cannot re-enter the program", async (t) => {
  const { page, ask } = await openProbe(t);
  await page.evaluate(() => {
    window.echo = (...given) => ({ given });
    window.fails = () => missing();
  });
  const given = ["é", true, 1, null];
  assert.deepEqual(await ask("callPage", { name: "echo", arguments: given }), { given });
  for (const name of ["absent", "fails", "location"]) assert.equal(await ask("callPage", { name }), null);

  const order = await page.evaluate(() => {
    const events = [];
    window.answer = (result) => events.push(`answer ${result}`);
    window.inner = () => "inner";
    window.outer = () => {
      holder.callPage('{"name": "inner"}');
      running.remove();
      return "outer";
    };
    holder.callPage('{"name": "outer"}');
    return [...events, typeof holder.callPage];
  });
  assert.deepEqual(order, ["answer outer", "answer inner", "undefined"]);
});
