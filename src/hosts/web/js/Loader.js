// The entry of quorvane.js. What it exports becomes the page's `Quorvane`.

import startRuntime from "emscripten-runtime";

import { Host } from "./Host.js";

const moduleAddress = new URL("quorvane.wasm", document.currentScript?.src || document.baseURI);
const occupied = new WeakSet();
let compiled;

/**
 * Starts the widget inside `element`.
 *
 * @param {Element} element Gets the widget as its last child, and the function `sendFromJS`.
 * @param {{serviceUrl: string, authKey: string, hash?: string}} settings The service's base address, its
 *     authorization key, and optionally a session code to start with.
 * @returns {Promise<{remove: () => void}>} The running widget; `remove` ends it and takes it out of the page.
 */
export async function embed(element, settings) {
  const { serviceUrl, authKey, hash = "" } = settings ?? {};
  if (!(element instanceof Element)) throw failure("the first argument must be the element that holds the widget");
  if (occupied.has(element)) throw failure("the element already holds a widget");
  for (const [name, value] of Object.entries({ serviceUrl, authKey })) {
    if (typeof value !== "string" || !value.trim()) throw failure(`the setting ${name} is missing`);
  }
  if (typeof hash !== "string") throw failure("the setting hash must be a string");

  const host = new Host(element, { serviceUrl, authKey, hash });
  occupied.add(element);
  try {
    await start(host);
  } catch (error) {
    occupied.delete(element);
    throw error;
  }
  let running = true;
  return {
    remove() {
      if (running) occupied.delete(element);
      running = false;
      host.remove();
    },
  };
}

function failure(reason, cause) {
  return new Error(`Quorvane.embed: ${reason}`, { cause });
}

/** Every widget gets an instance of its own, so nothing of one run reaches the next. */
async function start(host) {
  const module = await compile();
  const runtime = await new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      WebAssembly.instantiate(module, imports).then(receive).catch(reject);
      return {};
    };
    startRuntime({ host, instantiateWasm, noInitialRun: true }).then(resolve, reject);
  });
  host.gate.enter(() => runtime._main());
  if (host.refusal) throw failure(host.refusal);
}

async function compile() {
  try {
    return await (compiled ??= download());
  } catch (error) {
    compiled = undefined;
    throw failure(`cannot load ${moduleAddress}: ${error.message}`, error);
  }
}

async function download() {
  const response = await fetch(moduleAddress);
  if (!response.ok) throw new Error(`status ${response.status}`);
  // Compiling during the download needs the right type, which not every server gives.
  return response.headers.get("Content-Type") === "application/wasm"
    ? WebAssembly.compileStreaming(response)
    : WebAssembly.compile(await response.arrayBuffer());
}
