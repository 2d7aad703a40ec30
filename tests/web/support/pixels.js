/** Decodes a PNG with the page's help. Gives its size, and `at(x, y)`, a pixel's [red, green, blue]. */
export async function pixelsOf(page, png) {
  const { width, height, channels } = await page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (byte) => byte.charCodeAt(0))]));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height).getContext("2d");
    canvas.drawImage(bitmap, 0, 0);
    const { data } = canvas.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: bitmap.width, height: bitmap.height, channels: data };
  }, png.toString("base64"));
  const at = (x, y) => [0, 1, 2].map((channel) => channels[(y * width + x) * 4 + channel]);
  return { width, height, at };
}
