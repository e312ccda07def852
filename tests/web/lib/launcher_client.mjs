// Starts the launcher (launcher.mjs) as the real-window harness does and talks to it over its
// standard streams.
import {spawn} from 'node:child_process';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';

import {EventQueue} from './event_queue.mjs';

const LAUNCHER = fileURLToPath(new URL('../launcher.mjs', import.meta.url));

export class LauncherClient {
  #child;
  #lines = new EventQueue();
  stderr = '';

  constructor(args) {
    this.#child = spawn(process.execPath, [LAUNCHER, ...args], {stdio: ['pipe', 'pipe', 'pipe']});
    createInterface({input: this.#child.stdout}).on('line', line => this.#lines.push(line));
    this.#child.stderr.on('data', data => { this.stderr += data; });
    this.exited = new Promise(resolve => this.#child.on('exit', code => resolve(code)));
  }

  send(line) { this.#child.stdin.write(`${line}\n`); }

  // The next line the launcher says (shown, ended, fatal, ok).
  async next(timeoutMs) {
    // A machine busy with other work makes the browser slow to start, never wrong.
    try {
      return await this.#lines.next(timeoutMs);
    } catch (error) {
      error.message += `; the launcher said on standard error:\n${this.stderr.slice(-4000)}`;
      throw error;
    }
  }

  // Sends an input command and waits for its ok.
  async input(line) {
    this.send(line);
    const answer = await this.next();
    if (answer !== 'ok') throw new Error(`"${line}" was answered "${answer}"`);
  }

  // Lets the program run to its next frame and returns what the launcher said then.
  async go() {
    this.send('go');
    return this.next();
  }

  async quit() {
    this.send('quit');
    return this.exited;
  }
}
