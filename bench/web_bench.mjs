// The browser game's benchmark: what a player downloads, how soon the first
// full frame shows, and how much of the main thread the page takes during a
// play at the Fast spin speed and while it rests with the banner off. Runs
// Debian's headless chromium on the built folder served on 127.0.0.1.
//
// Usage: bench/run_web_bench.sh [WEB_BUILD_DIR]   (build/web unless told)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, openGame, clickMachine, settle } from '../tests/web/browser.mjs';

const site = process.argv[2];
const Loads = 5;
const Plays = 6;

function sizes() {
  const rows = [];
  for (const name of ['tikirama-game.wasm', 'tikirama-game.js', 'tikirama-game.data', 'tikirama.js', 'index.html',
                      'tikirama.css', 'fonts/LiberationSans-Regular.ttf', 'fonts/LiberationSans-Bold.ttf']) {
    const bytes = fs.readFileSync(path.join(site, name));
    rows.push({ name, bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

// The main thread's busy time (the DevTools protocol's TaskDuration) over
// `ms` of wall time while `act` runs, as a share of one core. The plays'
// polling of the page's state is part of what is measured, a few tenths of
// a per cent.
async function mainThreadShare(page, act, ms) {
  const before = await page.metrics();
  const start = Date.now();
  await act();
  const left = ms - (Date.now() - start);
  if (left > 0) await new Promise((r) => setTimeout(r, left));
  const after = await page.metrics();
  return (after.TaskDuration - before.TaskDuration) / ((Date.now() - start) / 1000);
}

const { server, url } = await serve(site);
const browser = await launch();
try {
  const files = sizes();
  const core = files.filter((f) => f.name.startsWith('tikirama-game'));
  const total = (rows, key) => rows.reduce((sum, f) => sum + f[key], 0);
  console.log('download (bytes, gzip -9):');
  for (const f of files) console.log(`  ${f.name.padEnd(34)} ${String(f.bytes).padStart(9)} ${String(f.gzip).padStart(9)}`);
  console.log(`  ${'.wasm + .js + .data'.padEnd(34)} ${String(total(core, 'bytes')).padStart(9)} ${String(total(core, 'gzip')).padStart(9)}   goal 4 MB, 1.5 MB compressed`);
  console.log(`  ${'everything above'.padEnd(34)} ${String(total(files, 'bytes')).padStart(9)} ${String(total(files, 'gzip')).padStart(9)}`);

  const loads = [];
  for (let i = 0; i < Loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.Tikirama && Tikirama.state().firstFrame, { timeout: 20000 });
    loads.push(await page.evaluate(() => Tikirama.state().firstFrame));
    await context.close();
  }
  loads.sort((a, b) => a - b);
  console.log(`load to the first full frame: median ${loads[Loads >> 1].toFixed(0)} ms, ` +
              `best ${loads[0].toFixed(0)} ms, worst ${loads[Loads - 1].toFixed(0)} ms (goal 1000 ms)`);

  const errors = [];
  const page = await openGame(browser, url, errors);
  await settle(page);
  // Three coins start a spin at the start-up speed, Fast; each play is
  // measured from the first coin until the game rests again. The plays
  // differ (the reels are random), so several are taken.
  // The first click makes the page's audio context, once a page: a play
  // before the measured ones does that.
  for (let coin = 0; coin < 3; ++coin) await clickMachine(page, 200, 20);
  await settle(page, 300, 30000);
  const shares = [];
  for (let i = 0; i < Plays; ++i) {
    const before = await page.metrics();
    const started = Date.now();
    for (let coin = 0; coin < 3; ++coin) await clickMachine(page, 200, 20);
    await settle(page, 300, 30000);
    const seconds = (Date.now() - started - 300) / 1000;
    const after = await page.metrics();
    shares.push({ share: (after.TaskDuration - before.TaskDuration) / seconds, seconds });
  }
  const mean = shares.reduce((sum, p) => sum + p.share, 0) / shares.length;
  console.log(`main thread during a play at Fast: ${(mean * 100).toFixed(1)} % of a core on average over ${Plays} ` +
              `plays (${shares.map((p) => `${(p.share * 100).toFixed(1)} % in ${p.seconds.toFixed(1)} s`).join(', ')}; ` +
              'goal 10 %)');

  // Options > Banner > Off, then the page at rest.
  await page.click('[data-menu="7:0"]');
  await page.hover('[data-entry="12:0"]');
  await page.click('[data-entry="13:1"]');
  await settle(page);
  const framesBefore = (await page.evaluate(() => Tikirama.state())).frames;
  const rest = await mainThreadShare(page, async () => null, 5000);
  const state = await page.evaluate(() => Tikirama.state());
  console.log(`main thread at rest with the banner off: ${(rest * 100).toFixed(2)} % of a core, ` +
              `${state.timers} timer(s) running, ${state.frames - framesBefore} frame(s) drawn in 5 s, ` +
              `audio ${state.audioState}, no animation-frame loop (the page requests none)`);
  if (errors.length) console.log('page errors:', errors);
} finally {
  await browser.close();
  server.close();
}
