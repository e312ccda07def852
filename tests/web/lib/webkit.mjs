// Debian's WebKitGTK (the engine behind Safari), driven through WebKitWebDriver, which speaks
// classic WebDriver only: its MiniBrowser on an X server of the test's own (Xvfb), as WebKitGTK
// has no headless mode. Just the commands the tests use.
import {spawn} from 'node:child_process';
import {createServer} from 'node:net';

export const WEBKIT_DRIVER = process.env.VEMBA_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
export const MINIBROWSER = process.env.VEMBA_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// Xvfb has no GPU: WebKitGTK draws in software, without its DMA-BUF renderer.
const SOFTWARE_DRAWING = {WEBKIT_DISABLE_DMABUF_RENDERER: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1', LIBGL_ALWAYS_SOFTWARE: '1'};

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

async function freePort() {
  const server = createServer();
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise(resolve => server.close(resolve));
  return port;
}

// An X server of its own: resolves to {display, stop()}.
async function startXvfb(width, height) {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', chunk => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.once('exit', code => reject(new Error(`Xvfb ended (${code})`)));
  });
  return {display, stop: () => xvfb.kill()};
}

// A WebKitGTK session: resolves to an object with the page's commands, and close().
export async function launchWebKit({width = 1100, height = 900} = {}) {
  const xvfb = await startXvfb(width + 100, height + 100);
  const port = await freePort();
  const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], {env: {...process.env, DISPLAY: xvfb.display, ...SOFTWARE_DRAWING}, stdio: 'ignore'});
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, {
      method, headers: {'Content-Type': 'application/json'}, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  try {
    for (let tries = 0; ; ++tries) {
      try {
        if ((await call('GET', '/status')).ready) break;
      } catch (error) {
        if (tries > 100) throw error;
      }
      await sleep(100);
    }
    const {sessionId} = await call('POST', '/session', {capabilities: {alwaysMatch: {
      'webkitgtk:browserOptions': {binary: MINIBROWSER, args: ['--automation']},
    }}});
    const session = `/session/${sessionId}`;
    await call('POST', `${session}/window/rect`, {x: 0, y: 0, width, height});
    // Runs a function's body with the given arguments in the page, and gives its result back.
    const evaluate = (fn, ...args) => call('POST', `${session}/execute/async`, {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1))).then(done, error => done({error: String(error)}));`,
      args,
    });
    const keys = values => ({type: 'key', id: 'keyboard', actions: values.flatMap(value => [{type: 'keyDown', value}, {type: 'keyUp', value}])});
    return {
      goto: url => call('POST', `${session}/url`, {url}),
      reload: () => call('POST', `${session}/refresh`, {}),
      evaluate,
      // Characters typed one after another; WebDriver's names for Escape and the like (\uE00C).
      type: text => call('POST', `${session}/actions`, {actions: [keys([...text])]}),
      doubleClick: (x, y) => call('POST', `${session}/actions`, {actions: [{
        type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
        actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'},
                  {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0},
                  {type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}],
      }]}),
      // WebKitGTK takes the screenshot at the page's next rendering update, and a page that
      // changes nothing on screen (a program waiting at a frame) never has one: the request
      // then fails only after minutes. So while it is taken, one pixel in the page's top-left
      // corner flips between two shades a level apart, each display frame.
      async screenshot() {
        await evaluate(() => {
          const dot = document.createElement('div');
          dot.id = 'vemba-webkit-repaint';
          dot.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; pointer-events: none';
          document.body.append(dot);
          let flip = false;
          const repaint = () => {
            if (!dot.isConnected) return;
            flip = !flip;
            dot.style.background = flip ? 'rgb(240, 240, 240)' : 'rgb(240, 240, 241)';
            requestAnimationFrame(repaint);
          };
          repaint();
        });
        try {
          return Buffer.from(await call('GET', `${session}/screenshot`), 'base64');
        } finally {
          await evaluate(() => document.getElementById('vemba-webkit-repaint')?.remove());
        }
      },
      async close() {
        await call('DELETE', session).catch(() => {});
        driver.kill();
        xvfb.stop();
      },
    };
  } catch (error) {
    driver.kill();
    xvfb.stop();
    throw error;
  }
}

export const ESCAPE = '\uE00C';
