// Lines that arrive one by one (from the page, or from a launcher), taken in order by whoever
// waits for them, each wait bounded so that a test that goes wrong fails instead of hanging.
export class EventQueue {
  #lines = [];
  #waiting = [];

  push(line) {
    const waiter = this.#waiting.shift();
    if (waiter) waiter(line);
    else this.#lines.push(line);
  }

  next(timeoutMs = 180000) {
    if (this.#lines.length > 0) return Promise.resolve(this.#lines.shift());
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.#waiting = this.#waiting.filter(waiter => waiter !== settle);
        reject(new Error(`nothing arrived within ${timeoutMs} ms`));
      }, timeoutMs);
      const settle = line => {
        clearTimeout(timer);
        resolve(line);
      };
      this.#waiting.push(settle);
    });
  }

  // Lines that have arrived and not been taken.
  get waiting() { return [...this.#lines]; }
}
