// Quorvane.embed, with the files that a page gets.

import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";

import { built } from "./support/built.js";
import { assert, embed, openBarePage, test } from "./support/harness.js";

test("bad settings are refused with a clear message, and leave the element as it was", async (t) => {
  const { page } = await openBarePage(t, "dist");
  const cases = [
    [{ serviceUrl: undefined }, /serviceUrl is missing/],
    [{ authKey: " " }, /authKey is missing/],
    [{ hash: 7 }, /hash must be a string/],
    [{ serviceUrl: "http://service.example" }, /serviceUrl must be an https address/],
    [{ serviceUrl: "javascript:alert(1)" }, /serviceUrl must be an https address/],
  ];
  for (const [settings, message] of cases) await assert.rejects(embed(page, settings), message);
  await assert.rejects(
    page.evaluate(() => Quorvane.embed("#holder", {})),
    /must be the element/,
  );
  assert.equal(await page.locator("#holder > *, quorvane-ruler").count(), 0);
});

test("a failed download is reported, and can be tried again", async (t) => {
  const { page, widget } = await openBarePage(t, "dist");
  await page.route("**/quorvane.wasm", (route) => route.fulfill({ status: 503 }), { times: 1 });
  await assert.rejects(embed(page), /cannot load .*quorvane.wasm: status 503/);

  // This server does not know the type of the file.
  const body = readFileSync(built("web/dist/quorvane.wasm"));
  await page.route("**/quorvane.wasm", (route) => route.fulfill({ body, contentType: "application/octet-stream" }));
  await embed(page);
  const { width, height } = await widget.panel.boundingBox();
  assert.deepEqual([width, height], [313, 532]);
});

test("an element holds one widget at a time, and a removed one leaves nothing behind", async (t) => {
  const { page, widget } = await openBarePage(t, "dist");
  const markup = await page.content();
  await embed(page);
  await assert.rejects(embed(page), /already holds a widget/);

  await page.evaluate(() => (running.remove(), running.remove()));
  assert.equal(await page.content(), markup);
  await embed(page);
  await widget.panel.waitFor();
});

test("the whole download is at most 800 kB", (t) => {
  const sizes = ["js", "wasm"].map((type) => gzipSync(readFileSync(built(`web/dist/quorvane.${type}`))).length);
  t.diagnostic(`gzipped: ${sizes.join(" + ")} bytes`);
  assert.ok(sizes[0] + sizes[1] <= 800_000);
});
