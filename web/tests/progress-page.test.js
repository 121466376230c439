// Nothing a player does in the page is lost: letters typed into a row come back after a reload,
// and a row solved just before the page dies (its renderer killed, no pagehide, no unload) is
// solved on the next visit. Build the page first: scripts/web-build.sh game.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { REPO, start, phonePage, screenshot } = require('./browser');

const FOLDER = process.env.WORDSPINE_GAME_PAGE || path.join(REPO, 'build-web', 'dist');

let session, phone;

before(async () => {
  session = await start(FOLDER);
  phone = await phonePage(session.browser);
});
after(async () => {
  await session?.close();
});

const state = () => phone.page.evaluate(() => Module.wordspineProbe('state'));

async function until(what, check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (phone.errors.length) assert.fail(phone.errors.join('\n'));
    let s = null;
    try {
      s = await state();
    } catch {}  // no game yet
    if (s && check(s)) return s;
    if (Date.now() > deadline) assert.fail(`${what}: not within ${timeout} ms`);
    await phone.page.waitForTimeout(50);
  }
}

async function tap(query) {
  const at = await phone.page.evaluate((q) => Module.wordspineProbe(q), query);
  await phone.page.touchscreen.tap(at.x, at.y);
}

// Straight into puzzle 1, past the launch scene.
async function openPuzzle() {
  await phone.page.goto(`${session.url}?scene=game`);
  await phone.firstFrame();
  await until('puzzle 1 laid out', (s) => s.scene === 2 && s.rows.length > 1 && s.selected >= 0);
  await phone.page.waitForTimeout(1500);  // the camera has framed the board
  return state();
}

test('two letters typed into a row are there again after a reload', async () => {
  let s = await openPuzzle();
  const row = s.rows.findIndex((r) => !r.solved);
  const { word } = s.rows[row];
  await tap(`tile ${row} 0`);
  await until(`row ${row} selected`, (s) => s.selected === row);
  for (const c of [0, 1]) {
    await tap(`button Key.${word[c]}`);
    await until(`letter ${c} shown`, (s) => s.rows[row].shown[c] === word[c]);
    await phone.page.waitForTimeout(150);  // a key pressed again within 0.1 s is a bounce
  }
  await phone.page.reload();
  await phone.firstFrame();
  s = await until('puzzle 1 again', (s) => s.scene === 2 && s.rows.length > 1);
  await screenshot(phone.page, 'progress-typed-after-reload');
  assert.equal(s.rows[row].shown.slice(0, 2), word.slice(0, 2));
  assert.equal(s.rows[row].solved, false);
});

test('a row solved just before the page dies is solved on the next visit', async () => {
  let s = await openPuzzle();
  const row = s.rows.findIndex((r) => !r.solved);
  const { word } = s.rows[row];
  await tap(`tile ${row} ${s.rows[row].shown.indexOf('.')}`);
  await until(`row ${row} selected`, (s) => s.selected === row);
  for (let c = 0; c < word.length; c++) {
    if ((await state()).rows[row].shown[c] !== '.') continue;
    await tap(`button Key.${word[c]}`);
    await until(`letter ${c} shown`, (s) => s.rows[row].shown[c] !== '.');
    await phone.page.waitForTimeout(150);
  }
  await until(`row ${row} solved`, (s) => s.rows[row].solved);
  // The renderer is killed at once: no pagehide, no unload, no timer of the page runs again.
  const cdp = await phone.context.newCDPSession(phone.page);
  const crashed = phone.page.waitForEvent('crash', { timeout: 10000 });
  cdp.send('Page.crash').catch(() => {});  // answered by no one: the page is gone
  await crashed;
  const { context } = phone;
  phone = await phonePage(session.browser, {}, context);
  s = await openPuzzle();
  await screenshot(phone.page, 'progress-solved-after-crash');
  assert.equal(s.rows[row].solved, true);
  assert.equal(s.rows[row].shown, word);
});
