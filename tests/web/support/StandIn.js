import { spawn } from "node:child_process";
import { once } from "node:events";

import { built } from "./built.js";
import { until } from "./until.js";

/** The stand-in service and its sample page, fresh and on free ports. */
export class StandIn {
  /** All that it has printed, the mails that it would send among it. */
  output = "";

  #process;

  static async start() {
    const standIn = new StandIn();
    await until(() => standIn.output.includes("Sign in: "), "for the stand-in service to start");
    return standIn;
  }

  constructor() {
    const options = ["--port", "0", "--page-port", "0", "--widget", built("web/dist")];
    this.#process = spawn(built("native/bin/quorvane-demo-service"), options, { stdio: ["ignore", "pipe", "inherit"] });
    this.#process.stdout.setEncoding("utf8").on("data", (text) => (this.output += text));
  }

  get pageAddress() {
    return this.output.match(/^Page: (.*)$/m)[1];
  }

  /** The demo user's {login, password}. */
  get user() {
    return { ...this.output.match(/^Sign in: (?<login>\S+) \/ (?<password>.*)$/m).groups };
  }

  /** Waits until it has printed something that matches, and gives the match. */
  prints(pattern) {
    return until(() => this.output.match(pattern), `for the stand-in service to print ${pattern}`);
  }

  async stop() {
    if (this.#process.kill()) await once(this.#process, "exit");
  }
}
