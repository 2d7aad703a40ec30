import { existsSync } from "node:fs";
import { fileURLToPath } from "node:url";

/** The full path of something below build/. */
export function built(path) {
  const file = fileURLToPath(new URL(`../../../build/${path}`, import.meta.url));
  if (!existsSync(file)) throw new Error(`${file} is not built yet; scripts/test builds it`);
  return file;
}
