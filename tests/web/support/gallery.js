import { embed, openBarePage, until } from "./harness.js";

/**
 * Opens a page of tests/gallery, under the strict policy unless the options give another.
 * `show(name)` replaces it with another page; `names` lists them all.
 */
export async function openGallery(t, name, options) {
  const { page, widget } = await openBarePage(t, "gallery", options);
  const show = async (wanted) => {
    await page.evaluate((choice) => {
      window.running?.remove();
      window.chooseGalleryPage = (...names) => Object.assign(window, { names }) && choice;
    }, wanted);
    await embed(page);
    await until(async () => (await widget.texts()).length > 0, `for the gallery page ${wanted}`);
  };
  await show(name);
  return { page, widget, show, names: await page.evaluate(() => window.names) };
}
