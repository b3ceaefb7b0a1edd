// Plays of the browser game in headless chromium, one a run, against the
// built folder served on 127.0.0.1: each checks one behaviour of the page
// as a player meets it.
//
// Usage: node page_test.mjs SITE_DIR PLAY
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, openGame, canvasPixels, clickMachine, settle } from './browser.mjs';

const [site, play] = process.argv.slice(2);

// Where the machine's picture has fixed things to look at: the red pay line
// across the reel windows, a point in the coin dome's click area and one in
// the handle's, the wager display and the reels.
const PayLine = { y: 149, from: 37, to: 330 };
const Coin = [200, 20];
const Handle = [300, 160];
const WagerDisplay = [274, 52, 66, 20];
const Reels = [60, 80, 260, 136];

// Menu entries by their menu item and index (MenuItems.h).
const Item = { FileMenu: 0, LoadSave: 5, OptionsMenu: 7, SpinSpeedMenu: 14, SpinSpeed: 15, HelpMenu: 26,
               PlayHistory: 30 };
const entry = (item, index = 0) => `[data-entry="${item}:${index}"]`;
const topMenu = (item) => `[data-menu="${item}:0"]`;

function differs(a, b) { return a.some((pixel, i) => pixel !== b[i]); }

async function chooseFromMenu(page, top, ...path) {
  await page.click(topMenu(top));
  for (const step of path.slice(0, -1)) await page.hover(step);
  await page.click(path[path.length - 1]);
}

// The frames the page shows within `ms`, and whether the reels moved.
async function watchReels(page, ms) {
  const before = await canvasPixels(page, ...Reels);
  const framesBefore = (await page.evaluate(() => Tikirama.state())).frames;
  await new Promise((r) => setTimeout(r, ms));
  const after = await canvasPixels(page, ...Reels);
  return { frames: (await page.evaluate(() => Tikirama.state())).frames - framesBefore, moved: differs(before, after) };
}

async function credits(page, area) { return canvasPixels(page, area.x, area.y, area.w, area.h); }

// File > Save into slot 0 under `name`, then File > Load's slot 0.
async function saveInFirstSlot(page, name) {
  await chooseFromMenu(page, Item.FileMenu, entry(Item.LoadSave, 1));
  await page.waitForSelector('.dialog.loadSave .slot');
  await page.click('.dialog.loadSave .slot[data-number="0"]');
  await page.waitForSelector('.dialog.loadSave .box input');
  await page.evaluate(() => { document.querySelector('.dialog .box input').value = ''; });
  await page.type('.dialog.loadSave .box input', name);
  await page.click('.dialog.loadSave button[data-number="100"]');
  await page.waitForFunction(() => !document.querySelector('.dialog'));
}

async function loadFirstSlot(page) {
  await chooseFromMenu(page, Item.FileMenu, entry(Item.LoadSave, 0));
  await page.waitForSelector('.dialog.loadSave .slot');
  const name = await page.$eval('.dialog.loadSave .slot[data-number="0"]', (b) => b.textContent);
  await page.click('.dialog.loadSave .slot[data-number="0"]');
  await page.waitForFunction(() => !document.querySelector('.dialog'));
  await settle(page);
  return name;
}

// The credits display's place, and its pixels as the Linux build draws them
// after loading the Linux build's save file.
function linuxSave() {
  const dir = process.env.TIKIRAMA_SCRATCH;
  const fresh = path.join(dir, 'NEW.SAV');
  const game = path.join(dir, 'TROPICAL.SAV');
  execFileSync(process.env.TIKIRAMA_WRITE_LINUX_SAVE, [fresh, game]);
  const reference = JSON.parse(execFileSync(process.env.TIKIRAMA_CREDITS_REFERENCE, [game], { encoding: 'utf8' }));
  return { game, reference };
}

const plays = {
  async loads_without_errors(page, errors) {
    await settle(page);
    assert.equal(await page.title(), 'Tropical Tikirama 95');
    const line = await canvasPixels(page, PayLine.from, PayLine.y, PayLine.to - PayLine.from + 1, 1);
    assert.ok(line.every((p) => p === 0xFF0000), 'the pay line runs red through the reel windows');
    const [above] = await canvasPixels(page, 36, PayLine.y, 1, 1);
    assert.notEqual(above, 0xFF0000);
    // The canvas shows each of the machine's pixels as a whole number of
    // device pixels, as many as the window has room for: at twice the
    // device pixel ratio in a 1200-pixel window, four.
    const size = await page.$eval('#machine', (c) => [c.width, c.height, c.getBoundingClientRect().width,
                                                      c.getBoundingClientRect().height]);
    assert.deepEqual(size, [558, 524, 558 * 4 / 2, 524 * 4 / 2]);
    assert.deepEqual(errors, []);
  },

  async coins_fill_the_wager_and_spin(page, errors) {
    await settle(page);
    const wager = await canvasPixels(page, ...WagerDisplay);
    await clickMachine(page, ...Coin);
    await settle(page);
    const oneCoin = await canvasPixels(page, ...WagerDisplay);
    assert.ok(differs(wager, oneCoin), 'one coin changes the wager display');
    await clickMachine(page, ...Coin);
    await settle(page);
    await clickMachine(page, ...Coin);
    // A running play greys the menus it locks, and no more.
    await page.waitForFunction(() => document.querySelector('[data-menu="0:0"]').classList.contains('disabled'),
                               { timeout: 2000 });
    assert.equal(await page.$eval('[data-menu="24:0"]', (m) => m.classList.contains('disabled')), false);
    const spin = await watchReels(page, 600);
    assert.ok(spin.moved, 'the third coin spins the reels');
    assert.ok(spin.frames > 10, `the spin is animated (${spin.frames} frames)`);
    await settle(page);
    assert.equal(await page.$eval('[data-menu="0:0"]', (m) => m.classList.contains('disabled')), false);
    assert.deepEqual(errors, []);
  },

  async enter_spins(page, errors) {
    await settle(page);
    // B inserts a coin, as a click on the coin dome does.
    const wager = await canvasPixels(page, ...WagerDisplay);
    await page.keyboard.press('b');
    await settle(page);
    assert.ok(differs(wager, await canvasPixels(page, ...WagerDisplay)), 'B inserts a coin');
    await page.keyboard.press('Enter');
    const spin = await watchReels(page, 600);
    assert.ok(spin.moved && spin.frames > 10, `Enter spins the reels (${spin.frames} frames)`);
    await settle(page);
    assert.deepEqual(errors, []);
  },

  async spin_speed_moves_its_mark(page, errors) {
    await settle(page);
    const marks = () => page.$$eval('[data-entry^="15:"]', (rows) => rows.map((r) => r.classList.contains('checked')));
    const before = await marks();
    assert.equal(before.filter(Boolean).length, 1);
    const slow = before.length - 1;
    assert.notEqual(before.indexOf(true), slow);
    await chooseFromMenu(page, Item.OptionsMenu, entry(Item.SpinSpeedMenu), entry(Item.SpinSpeed, slow));
    await page.waitForFunction((slow) => document.querySelector(`[data-entry="15:${slow}"]`).classList.contains('checked'),
                               { timeout: 5000 }, slow);
    const after = await marks();
    assert.deepEqual(after, before.map((_, i) => i === slow));
    assert.deepEqual(errors, []);
  },

  async save_reload_load(page, errors) {
    await settle(page);
    const area = { x: 89, y: 52, w: 120, h: 24 };
    const fresh = await credits(page, area);
    await clickMachine(page, ...Coin);
    await settle(page);
    const played = await credits(page, area);
    assert.ok(differs(fresh, played), 'a coin takes a credit');
    await saveInFirstSlot(page, 'Browser game');
    await page.reload();
    await page.waitForFunction(() => window.Tikirama && Tikirama.state().firstFrame, { timeout: 20000 });
    await settle(page);
    assert.ok(!differs(fresh, await credits(page, area)), 'a reloaded page starts a new game');
    assert.equal(await loadFirstSlot(page), 'Browser game');
    assert.ok(!differs(played, await credits(page, area)), 'File > Load brings the saved game back');
    assert.deepEqual(errors, []);
  },

  async linux_save_file(page, errors) {
    const { game, reference } = linuxSave();
    await settle(page);
    const input = await page.$('#upload');
    await input.uploadFile(game);
    await settle(page);
    assert.equal(await loadFirstSlot(page), 'Played on Linux');
    const shown = await credits(page, reference);
    const wrong = shown.findIndex((p, i) => p !== reference.pixels[i]);
    assert.equal(wrong, -1, `the credits differ from the Linux build's from pixel ${wrong} of the display on`);
    assert.deepEqual(errors, []);
  },

  // A browser that keeps no files (a private window, a full store) warns
  // once, and the game saves and loads on in memory.
  async refused_storage_warns_once(page, errors) {
    await settle(page);
    await clickMachine(page, ...Coin);
    await settle(page);
    const area = { x: 89, y: 52, w: 120, h: 24 };
    const played = await credits(page, area);
    await chooseFromMenu(page, Item.FileMenu, entry(Item.LoadSave, 1));
    const warning = await page.waitForSelector('.dialog.warning');
    const text = await warning.evaluate((d) => d.textContent);
    assert.match(text, /Storage Unavailable/);
    assert.match(text, /storage for this page is full/);
    await page.click('.dialog.warning button');
    await page.waitForSelector('.dialog.loadSave .slot');
    await page.click('.dialog.loadSave .slot[data-number="0"]');
    await page.waitForSelector('.dialog.loadSave .box input');
    await page.type('.dialog.loadSave .box input', 'Kept in memory');
    await page.click('.dialog.loadSave button[data-number="100"]');
    await page.waitForFunction(() => !document.querySelector('.dialog'));
    await clickMachine(page, ...Coin);
    await settle(page);
    assert.equal(await loadFirstSlot(page), 'Kept in memory');
    assert.ok(!differs(played, await credits(page, area)), 'the game saved in memory comes back');
    assert.deepEqual(errors, []);
  },

  async play_history_lists_the_plays(page, errors) {
    await settle(page);
    // Plays of one, two and three coins: B inserts them, Enter spins, and
    // the third coin spins of itself.
    for (const coins of [1, 2, 3]) {
      for (let i = 0; i < coins; ++i) await page.keyboard.press('b');
      if (coins < 3) await page.keyboard.press('Enter');
      await new Promise((r) => setTimeout(r, 300));
      await settle(page);
    }
    await chooseFromMenu(page, Item.HelpMenu, entry(Item.PlayHistory));
    await page.waitForSelector('.dialog.layout');
    assert.equal(await page.$eval('.dialog.layout .title span', (s) => s.textContent), 'Play History');
    // Row r has its time at id 10 + 7 r and its wager, three symbols,
    // outcome and credits at the six ids after it.
    const rows = await page.$$eval('.dialog.layout .control', (controls) => {
      const byId = new Map(controls.map((c) => [Number(c.dataset.id), c]));
      const found = [];
      for (let row = 0; byId.has(10 + 7 * row); ++row) {
        const at = (k) => byId.get(10 + 7 * row + k);
        const symbols = [2, 3, 4].map((k) => {
          const canvas = at(k);
          if (canvas.tagName !== 'CANVAS' || !canvas.width) return 0;
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          return new Set(Array.from({ length: data.length / 4 }, (_, i) => data[4 * i] << 16 | data[4 * i + 1] << 8
                                                                          | data[4 * i + 2])).size;
        });
        found.push({ time: at(0).textContent, wager: at(1).textContent, symbols, outcome: at(5).textContent,
                     credits: at(6).textContent });
      }
      return found;
    });
    // A win may add free spins or a Spin 'til You Win spin: the paid plays
    // are listed newest first among them.
    const paid = rows.filter((r) => /^\d+ × \$\d+$/.test(r.wager)).map((r) => Number(r.wager.split(' ')[0]));
    assert.deepEqual(paid, [3, 2, 1], JSON.stringify(rows));
    for (const row of rows) {
      assert.match(row.time, /^\d\d:\d\d:\d\d$/);
      assert.ok(row.outcome.length > 0 && /^[\d,.]+$/.test(row.credits), JSON.stringify(row));
      assert.ok(row.symbols.every((colours) => colours > 1), `each symbol is drawn: ${JSON.stringify(row)}`);
    }
    for (let i = 1; i < rows.length; ++i) assert.ok(rows[i - 1].time >= rows[i].time, 'newest first');
    // Enter presses OK, the dialog's default button.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.dialog'));
    assert.deepEqual(errors, []);
  },

  async coin_sound_reaches_the_audio_graph(page, errors) {
    await settle(page);
    await clickMachine(page, ...Coin);
    await page.waitForFunction(() => Tikirama.state().audioPeak > 0.01, { timeout: 5000 });
    // What the game mixed reaches the node after the page's output.
    const heard = await page.evaluate(async () => {
      const analyser = Tikirama.analyser();
      const samples = new Float32Array(analyser.fftSize);
      for (let i = 0; i < 40; ++i) {
        analyser.getFloatTimeDomainData(samples);
        if (samples.some((s) => Math.abs(s) > 0.01)) return true;
        await new Promise((r) => setTimeout(r, 10));
      }
      return Tikirama.state().audioPeak > 0.01;
    });
    assert.ok(heard, 'the coin is heard on the audio graph');
    assert.deepEqual(errors, []);
  },
};

if (!plays[play]) {
  console.error(`no play ${play}; the plays are: ${Object.keys(plays).join(', ')}`);
  process.exit(2);
}
const { server, url } = await serve(site);
const browser = await launch();
let status = 0;
try {
  const errors = [];
  const preparations = {
    loads_without_errors: (page) => page.setViewport({ width: 1200, height: 1200, deviceScaleFactor: 2 }),
    refused_storage_warns_once: (page) => page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    }),
  };
  const prepare = preparations[play];
  const page = await openGame(browser, url, errors, prepare);
  await plays[play](page, errors);
  console.log(`${play}: passed`);
} catch (error) {
  console.error(`${play}: ${error.stack || error}`);
  const pages = await browser.pages();
  const shot = path.join(process.env.TIKIRAMA_SCRATCH || '.', '..', `web-${play}.png`);
  if (pages.length) await pages[pages.length - 1].screenshot({ path: shot }).catch(() => null);
  console.error(`the page as it was: ${shot}`);
  status = 1;
} finally {
  await browser.close();
  server.close();
}
process.exit(status);
