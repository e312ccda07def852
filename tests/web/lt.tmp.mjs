import {LauncherClient} from './lib/launcher_client.mjs';
for (let i = 0; i < 3; ++i) {
  const t0 = performance.now();
  const l = new LauncherClient(['--site', process.env.VEMBA_TESTING_SITE, '--count-ns', '10']);
  const first = await l.next(120000);
  const t1 = performance.now();
  l.send('go'); await l.next(); const t2 = performance.now();
  await l.quit();
  console.log(first, 'to shown 0', (t1 - t0).toFixed(0), 'a pass', (t2 - t1).toFixed(0), 'quit', (performance.now() - t2).toFixed(0));
}
