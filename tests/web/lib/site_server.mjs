// A static web server for a site folder on this machine's loopback address, as a plain host
// serves files: the types a browser needs (WebAssembly is compiled as it streams in only when
// served as application/wasm), each file's time as its Last-Modified with a 304 for a browser
// that has it already, gzip for a browser that takes it, and by default no Cache-Control at all,
// the case in which a browser's HTTP cache guesses a lifetime of its own. Files are read anew
// for every request, so a site changed on disk is served changed at once. A file's compressed
// form is kept while the file stays as it was, as a host compresses once (or ahead): compressing
// the program anew for every load took 25 ms of this machine's processors, which the browser
// under measurement shares, at the very moment the page starts.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
const COMPRESSED = new Set(['.html', '.js', '.css', '.wasm', '.webmanifest', '.svg']);

// Serves folder on 127.0.0.1 at a free port. Options:
//   serviceWorker  false: sw.js is not found, so the page runs without its offline copy
//   cacheControl   a Cache-Control header for every file (none by default)
// Resolves to {url, requests, close()}: requests lists the paths asked for, in order; close()
// also drops the connections the browser keeps open, so the site is gone at once.
export async function serveSite(folder, {serviceWorker = true, cacheControl = null} = {}) {
  const root = resolve(folder);
  const requests = [];
  const compressed = new Map();  // file -> {modified, plain, gzipped}
  const server = createServer(async (request, response) => {
    if (process.env.VEMBA_SERVER_LOG) process.stderr.write(`serve: ${request.url}\n`);
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requests.push(path);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (!serviceWorker && path === '/sw.js') throw new Error('no service worker');
      const modified = (await stat(file)).mtime;
      const headers = {'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
                       'Last-Modified': modified.toUTCString(), 'Vary': 'Accept-Encoding'};
      if (cacheControl) headers['Cache-Control'] = cacheControl;
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (since >= Math.floor(modified.getTime() / 1000) * 1000) {
        response.writeHead(304, headers).end();
        return;
      }
      let body = await readFile(file);
      if (COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        const kept = compressed.get(file);
        if (kept && kept.modified === modified.getTime() && kept.plain.equals(body)) {
          body = kept.gzipped;
        } else {
          const plain = body;
          body = gzipSync(plain, {level: 6});
          compressed.set(file, {modified: modified.getTime(), plain, gzipped: body});
        }
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  const {port} = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    requests,
    close: () => new Promise(resolve => {
      server.close(() => resolve());
      server.closeAllConnections();
    }),
  };
}
