// What the web tests and the web benchmark share: a static server for the
// built folder on 127.0.0.1 at a free port, Debian's chromium driven headless
// through puppeteer-core, and the page's own readings.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

// puppeteer-core lies in the build tree's node modules (install-modules.sh).
const puppeteer = createRequire(path.resolve(process.env.TIKIRAMA_NODE_MODULES || '.', 'x.js'))('puppeteer-core');

const Types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.ttf': 'font/ttf', '.png': 'image/png', '.data': 'application/octet-stream' };

// Serves `folder` on 127.0.0.1; resolves to the server and its address.
export function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root + path.sep)) { response.writeHead(403).end(); return; }
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'Content-Type': Types[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
  }));
}

export const Chromium = process.env.TIKIRAMA_CHROMIUM || '/usr/bin/chromium';

export async function launch() {
  const args = ['--disable-gpu', '--autoplay-policy=no-user-gesture-required', '--mute-audio'];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: Chromium, headless: true, args });
}

// Opens the page and waits for the machine's first full frame; collects the
// console's errors and the page's uncaught exceptions in `errors`. `prepare`
// may set the page up before it loads.
export async function openGame(browser, url, errors = [], prepare = async () => null) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
  await prepare(page);
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('requestfailed', (request) => errors.push('failed to load ' + request.url()));
  await page.goto(url);
  await page.waitForFunction(() => window.Tikirama && Tikirama.state().firstFrame, { timeout: 20000 });
  return page;
}

// The canvas's pixels as 0xRRGGBB numbers, row after row.
export async function canvasPixels(page, x = 0, y = 0, w = 558, h = 524) {
  return page.evaluate((x, y, w, h) => {
    const data = document.getElementById('machine').getContext('2d').getImageData(x, y, w, h).data;
    const pixels = [];
    for (let i = 0; i < data.length; i += 4) pixels.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return pixels;
  }, x, y, w, h);
}

// Clicks the machine's picture at its pixel (x, y).
export async function clickMachine(page, x, y) {
  const box = await (await page.$('#machine')).boundingBox();
  await page.mouse.click(box.x + ((x + 0.5) * box.width) / 558, box.y + ((y + 0.5) * box.height) / 524);
}

// Waits until the game rests: no input waits in the queue, the game waits
// in its idle loop, and no step of a play has waited for `quietMs` (the
// banner's scrolling goes on meanwhile).
export async function settle(page, quietMs = 400, timeoutMs = 20000) {
  const start = Date.now();
  while (Date.now() - start < timeoutMs) {
    const state = await page.evaluate(() => Tikirama.state());
    if (state.idle && !state.queued && state.now - state.lastTimedWait >= quietMs) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('the page did not settle');
}
