/**
 * The only way into the client. The browser may raise an event in the middle of a call from the client (a removed
 * field loses the focus, a page function calls back); the client then hears of it once it has returned.
 */
export class Gate {
  #waiting = [];
  #busy = false;

  /** Runs after each call, still inside the gate. */
  afterCall = () => {};

  get busy() {
    return this.#busy;
  }

  /** The result of `call`, or undefined when it has to wait. */
  enter(call) {
    if (this.#busy) {
      this.#waiting.push(call);
      return undefined;
    }
    this.#busy = true;
    try {
      const result = call();
      this.afterCall();
      while (this.#waiting.length > 0) {
        this.#waiting.shift()();
        this.afterCall();
      }
      return result;
    } finally {
      this.#busy = false;
    }
  }
}
