import { setTimeout as pause } from "node:timers/promises";

const PATIENCE = 30_000;
const POLL_INTERVAL = 20;

/**
 * Asks `condition` until it gives something true, and gives that. `purpose` finishes the sentence "Waited in vain";
 * it may be a function.
 */
export async function until(condition, purpose = `for ${condition}`) {
  const deadline = Date.now() + PATIENCE;
  do {
    const result = await condition();
    if (result) return result;
    await pause(POLL_INTERVAL);
  } while (Date.now() < deadline);
  throw new Error(`Waited in vain ${typeof purpose === "function" ? await purpose() : purpose}`);
}
