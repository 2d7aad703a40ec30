// The page's side of the bridge, as demo/page implements it.

import { assert, openSamplePage, test } from "./support/harness.js";

test("the page's links choose the start options", async (t) => {
  const { page, widget } = await openSamplePage(t);
  const folder = process.env.QUORVANE_SCREENSHOTS;
  if (folder && widget.pageMode === "standards") await page.screenshot({ path: `${folder}/page.png` });

  await page.getByRole("link", { name: "Four nights in London" }).click();
  await page.waitForURL(/requestId/);
  assert.equal(new URL(page.url()).searchParams.get("doctype"), widget.pageMode);
  assert.deepEqual(JSON.parse(await page.evaluate(() => JSON.stringify(getStartOptions()))), {
    style: { state: "1" },
    extraData: { itemPos: "1", requestId: "1002" },
  });
});

test("settings live in cookies, apart from the page's own", async (t) => {
  const { page, visit } = await openSamplePage(t);
  await page.evaluate(() => {
    document.cookie = "theme=100%";
    setSettings("qv_test", "a b==", 1);
    setSettings("qv_sw", true, 1);
    setSettings("qv_gone", "soon", 1);
    setSettings("qv_gone", null, 1);
  });
  await visit();
  const pairs = (await page.evaluate(() => getSettings())).split("; ");
  assert.deepEqual(pairs.sort(), ["qv_sw=true", "qv_test=a b=="]);
});

test("a reminder code leaves the address, and is handed out once", async (t) => {
  // Without the widget, which would ask for the code first.
  const { page, addressOf } = await openSamplePage(t);
  await page.route("**/config.json", (route) => route.abort());
  await page.goto(addressOf({ reminder: "A1b2", state: "1" }));
  assert.equal(new URL(page.url()).search, new URL(addressOf({ state: "1" })).search);
  assert.deepEqual(await page.evaluate(() => [getAndDeleteCookieRem(), getAndDeleteCookieRem()]), ["A1b2", ""]);
});

test("a closed widget can be opened again", async (t) => {
  const { page, widget } = await openSamplePage(t);
  await page.evaluate(() => CloseWidget());
  await widget.panel.waitFor({ state: "detached" });
  await page.getByRole("button", { name: "Open Quorvane" }).click();
  await widget.panel.waitFor();
});
