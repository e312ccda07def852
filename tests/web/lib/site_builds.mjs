// New builds of a site put up under an open page, as a host puts up a new version: each a copy
// of the built site in which every file says which build it is, named after its contents by
// the build's own step (app/web/name_site_files.cmake), and the page's way of telling, file by
// file, which build it loaded.
import {execFile} from 'node:child_process';
import {cp, mkdtemp, readdir, readFile, rm, utimes, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';

import {launchDriver} from './drivers.mjs';
import {plainName} from './site_files.mjs';
import {serveSite} from './site_server.mjs';

// The build's naming step; another may be named, for a site laid out another way.
const CMAKE = process.env.VEMBA_CMAKE ?? 'cmake';
const NAMING = process.env.VEMBA_NAME_SITE_FILES ?? fileURLToPath(new URL('../../../app/web/name_site_files.cmake', import.meta.url));
const SERVICE_WORKER = process.env.VEMBA_SERVICE_WORKER_TEMPLATE ??
                       fileURLToPath(new URL('../../../app/web/site/sw.js.in', import.meta.url));

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The program's script is the one worker: it tells the page its own build, and that of the
// module it compiled (a custom section the module carries), as soon as it has compiled it.
const PROGRAM_MARK = tag => `{
  const builds = {'vemba-kidney.js': '${tag}'};
  const tell = () => postMessage({type: 'vemba-build', builds});
  for (const call of ['instantiateStreaming', 'instantiate']) {
    const instantiate = WebAssembly[call];
    WebAssembly[call] = (...args) => instantiate(...args).then(result => {
      if (result.module) {
        const marks = WebAssembly.Module.customSections(result.module, 'vemba-build');
        builds['vemba-kidney.wasm'] = marks.map(mark => new TextDecoder().decode(mark)).join() || 'unmarked';
        tell();
      }
      return result;
    });
  }
  tell();
}
`;

// The page itself: its build, and every worker's word on its own.
const PAGE_MARK = tag => `<script>
self.vembaBuilds = {'index.html': '${tag}'};
self.vembaWorkers = [];
{
  const PageWorker = self.Worker;
  self.Worker = class extends PageWorker {
    constructor(url, options) {
      super(url, options);
      self.vembaWorkers.push(String(url));
      this.addEventListener('message', event => {
        if (event.data && event.data.type === 'vemba-build') Object.assign(self.vembaBuilds, event.data.builds);
      });
    }
  };
}
</script>
`;

// A WebAssembly custom section named vemba-build holding the tag, for the end of a module.
function customSection(tag) {
  const leb = value => {
    const bytes = [];
    do {
      let byte = value & 0x7f;
      value >>>= 7;
      if (value) byte |= 0x80;
      bytes.push(byte);
    } while (value);
    return bytes;
  };
  const name = Buffer.from('vemba-build');
  const body = Buffer.concat([Buffer.from(leb(name.length)), name, Buffer.from(tag)]);
  return Buffer.concat([Buffer.from([0]), Buffer.from(leb(body.length)), body]);
}

// What each file of a build gets, by its plain name or kind, so that every file differs from
// the same file of any other build.
function mark(plain, bytes, tag) {
  if (plain === 'index.html') {
    // Before the page's first script, which starts the program's worker.
    const [head, ...rest] = bytes.toString('utf8').split('<meta charset="utf-8">\n');
    if (rest.length !== 1) throw new Error('index.html: no charset line to put the mark after');
    return `${head}<meta charset="utf-8">\n${PAGE_MARK(tag)}${rest[0]}`;
  }
  if (plain === 'vemba-kidney.js') return PROGRAM_MARK(tag) + bytes.toString('utf8');
  if (plain.endsWith('.js')) return `${bytes.toString('utf8')}\n;(self.vembaBuilds ??= {})['${plain}'] = '${tag}';\n`;
  if (plain.endsWith('.css')) return `${bytes.toString('utf8')}\n:root { --vemba-build: ${tag}; }\n`;
  if (plain.endsWith('.wasm')) return Buffer.concat([bytes, customSection(tag)]);
  if (plain.endsWith('.webmanifest')) return JSON.stringify({...JSON.parse(bytes.toString('utf8')), vemba_build: tag}, null, 2);
  // An icon: a PNG decoder reads nothing after its end.
  if (plain.endsWith('.png')) return Buffer.concat([bytes, Buffer.from(tag)]);
  return null;
}

// The files of a build whose build the page can tell, by plain name: the page, its style and
// scripts, the program's worker and its module.
const toldFiles = names => names.map(plainName).filter(name => /\.(html|css|js|wasm)$/.test(name) && name !== 'sw.js').sort();

// Lays out in folder a build of site marked with tag (letters and digits), named anew, every
// file daysOld days old (as a plain host serves them, no cache lifetime: a browser may take such
// files as fresh for a tenth of their age). Whatever the folder held goes first, as a host's
// folder replaced whole. Resolves to {names, cacheName}: the build's file names, its service
// worker's cache.
export async function putUpBuild(site, folder, tag, {daysOld = 10} = {}) {
  const staging = await mkdtemp(join(tmpdir(), 'vemba-build-'));
  try {
    for (const name of await readdir(site)) {
      const bytes = await readFile(join(site, name));
      const marked = mark(plainName(name), bytes, tag);
      await writeFile(join(staging, name), marked ?? bytes);
    }
    await promisify(execFile)(CMAKE, ['-D', `SITE=${staging}`, '-D', `SERVICE_WORKER=${SERVICE_WORKER}`, '-P', NAMING]);
    const time = new Date(Date.now() - daysOld * 86400000);
    for (const name of await readdir(staging)) await utimes(join(staging, name), time, time);
    for (const name of await readdir(folder)) await rm(join(folder, name), {recursive: true, force: true});
    await cp(staging, folder, {recursive: true, preserveTimestamps: true});
  } finally {
    await rm(staging, {recursive: true, force: true});
  }
  const names = await readdir(folder);
  const worker = await readFile(join(folder, 'sw.js'), 'utf8');
  return {names, cacheName: /const CACHE = '([^']+)'/.exec(worker)?.[1]};
}

// In the page: the build of each file it loaded, as far as it has heard, and every file it
// named, by the names it used. Self-contained, as a driver sends it to the page as text.
const seenInPage = () => {
  const frame = document.getElementById('frame');
  const style = getComputedStyle(document.documentElement).getPropertyValue('--vemba-build').trim();
  const named = [...document.querySelectorAll('link[href], script[src]')]
    .map(element => element.getAttribute('href') ?? element.getAttribute('src'));
  return {
    shown: Boolean(frame && !frame.classList.contains('hidden')),
    builds: {...(self.vembaBuilds ?? {}), ...(style ? {'page.css': style} : {})},
    named: [...named, ...(self.vembaWorkers ?? [])],
  };
};

// Waits until the page shows its area and has heard of the builds of all the told files.
async function seen(driver, told, timeoutMs = 120000) {
  const until = performance.now() + timeoutMs;
  let last;
  while (performance.now() < until) {
    last = await driver.evaluate(seenInPage).catch(() => null);
    if (last?.shown && told.every(name => name in last.builds)) return last;
    await sleep(100);
  }
  return last ?? {shown: false, builds: {}, named: []};
}

// The page's service worker holds this cache alone, and controls the page.
const keptOnly = (driver, cacheName) => driver.evaluate(async cacheName => {
  if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return false;
  const names = await caches.keys();
  return names.length === 1 && names[0] === cacheName;
}, cacheName);

async function waitFor(check, what, timeoutMs = 120000) {
  const until = performance.now() + timeoutMs;
  while (performance.now() < until) {
    if (await check().catch(() => false)) return;
    await sleep(200);
  }
  throw new Error(`not within ${timeoutMs} ms: ${what}`);
}

// Opens a site's first build in an engine, then, round by round, puts a new build up under the
// open page and reloads it once. With the service worker, each round begins once the page's
// worker keeps the build shown (a returning visitor's case), and with offline the last build
// is loaded once more with the server gone. Resolves to the rounds, each {tag, builds, named,
// stale}: builds is what the page heard of each told file, named the names it used; stale lists
// the files not of the round's build (a build's told file with another build's mark, a name of
// an earlier build), empty when the page was the new build whole. onRound(round) hears of each.
export async function newBuildsUnderOpenPage(site, {engine, rounds = 1, serviceWorker = true, offline = false,
                                                    onRound = () => {}} = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'vemba-host-'));
  const server = await serveSite(folder, {serviceWorker});
  let driver = null;
  const results = [];
  try {
    let build = await putUpBuild(site, folder, 'build0', {daysOld: 30});
    const told = toldFiles(build.names);
    const earlierNames = new Set();
    const check = (tag, seenNow) => {
      const stale = [];
      for (const name of told) {
        if (seenNow.builds[name] !== tag) stale.push(`${name} (${seenNow.builds[name] ?? 'nothing heard'})`);
      }
      for (const name of seenNow.named) {
        const file = name.replace(/^.*\//, '').replace(/\?.*$/, '');
        if (earlierNames.has(file) && !build.names.includes(file)) stale.push(`${file} (named)`);
      }
      if (!seenNow.shown) stale.push('the area never shown');
      return stale;
    };
    const waitForWorkerOf = async current =>
      waitFor(() => keptOnly(driver, current.cacheName), `the service worker keeps ${current.cacheName} alone`);

    driver = await launchDriver(engine);
    await driver.goto(`${server.url}index.html`);
    const first = await seen(driver, told);
    const firstStale = check('build0', first);
    if (firstStale.length) throw new Error(`the first build did not load whole: ${firstStale.join(', ')}`);
    for (let round = 1; round <= rounds; ++round) {
      if (serviceWorker) await waitForWorkerOf(build);
      for (const name of build.names) earlierNames.add(name);
      const tag = `build${round}`;
      // Each build newer than the one before, as the server's 304 answers go by the file's time.
      build = await putUpBuild(site, folder, tag, {daysOld: 30 - round / 4});
      await driver.reload();
      const seenNow = await seen(driver, told);
      const result = {tag, ...seenNow, stale: check(tag, seenNow)};
      results.push(result);
      onRound(result);
    }
    if (offline) {
      if (!serviceWorker) throw new Error('offline needs the service worker');
      await waitForWorkerOf(build);
      await server.close();
      await driver.reload();
      const tag = `build${rounds}`;
      const seenNow = await seen(driver, told);
      const result = {tag, offline: true, ...seenNow, stale: check(tag, seenNow)};
      results.push(result);
      onRound(result);
    }
  } finally {
    await driver?.close();
    await server.close();
    await rm(folder, {recursive: true, force: true});
  }
  return results;
}
