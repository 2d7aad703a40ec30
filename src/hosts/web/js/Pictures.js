const SIGNATURES = { "\x89PNG": "image/png", "\xff\xd8\xff": "image/jpeg", GIF8: "image/gif" };
const CHUNK = 8192;

/**
 * A data address for an image file. Unlike a blob address it has no origin, so an SVG from outside could not act for
 * the page even if it were opened as a document.
 */
export function pictureAddress(bytes) {
  let binary = "";
  for (let start = 0; start < bytes.length; start += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(start, start + CHUNK));
  }
  const signature = Object.keys(SIGNATURES).find((start) => binary.startsWith(start));
  return `data:${SIGNATURES[signature] ?? "image/svg+xml"};base64,${btoa(binary)}`;
}

/** Calls back with the picture's size, or with null when the bytes are no picture. */
export function decodePicture(bytes, done) {
  const image = new Image();
  image.onload = () => done({ width: image.naturalWidth, height: image.naturalHeight });
  image.onerror = () => done(null);
  image.src = pictureAddress(bytes);
  return () => (image.onload = image.onerror = null);
}
