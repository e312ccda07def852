// A laid-out site's files by their plain names: the build names every file but the page and its
// service worker after its content (page.js as page.<hash>.js).
import {readdir} from 'node:fs/promises';
import {join} from 'node:path';

// page.<hash>.js -> page.js; a plain name stays as it is.
export const plainName = name => name.replace(/\.[0-9a-f]{12}(\.[^.]+)$/, '$1');

// The path of a site's file by its plain name (vemba-kidney.js: vemba-kidney.<hash>.js).
export async function siteFile(folder, plain) {
  const names = (await readdir(folder)).filter(name => plainName(name) === plain);
  if (names.length !== 1) throw new Error(`${folder}: ${names.length} files named after ${plain}`);
  return join(folder, names[0]);
}
