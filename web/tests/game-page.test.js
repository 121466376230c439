// The game page played as a person plays it on a phone, in headless chromium: taps on the screen
// (a physical keyboard and a mouse once each), one visit after another in the same browser
// profile, so saves and settings must survive reloads. Where to tap and what the game shows come
// from the page's probe (web/probe.js), never from guessed pixels. Each step leaves a screenshot
// in build-web/screenshots/game-*.png. Build the page first: scripts/web-build.sh game.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { REPO, start, phonePage, screenshot } = require('./browser');

const FOLDER = process.env.WORDSPINE_GAME_PAGE || path.join(REPO, 'build-web', 'dist');
// Warnings the browser itself prints: software WebGL reading frames back for the compositor, and
// the audio node that SDL's web audio is built on (once the sound has opened).
const SOFTWARE_GL = /GL Driver Message \(OpenGL, Performance/;
const AUDIO_NODE = /ScriptProcessorNode is deprecated/;

let session, phone;

before(async () => {
  session = await start(FOLDER);
  phone = await phonePage(session.browser);
});
after(async () => {
  await session?.close();
});

const probe = (query) => phone.page.evaluate((q) => Module.wordspineProbe(q), query);
const state = () => probe('state');
const shot = (name) => screenshot(phone.page, `game-${name}`);

function showing(s, name) {
  return s.ui.some((e) => e.name === name || e.name.endsWith(`/${name}`));
}

function entry(s, name) {
  return s.ui.find((e) => e.name === name || e.name.endsWith(`/${name}`));
}

// Polls the game until `check(state)` holds; fails with `what` and the last state otherwise.
async function until(what, check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  let s;
  for (;;) {
    if (phone.errors.length) assert.fail(phone.errors.join('\n'));
    s = await state();
    if (check(s)) return s;
    if (Date.now() > deadline) {
      const rows = s.rows.map((r) => r.shown).join(' ');
      // What was on screen instead: a picture, and the shown objects two levels deep.
      const file = await shot(`failed-${what.replace(/\W+/g, '-')}`);
      const shown = [...new Set(s.ui.map((e) => e.name.split('/').slice(0, 2).join('/')))].join(', ');
      assert.fail(`${what}: not within ${timeout} ms (scene ${s.scene}, rows ${rows || 'none'}; ` +
        `showing ${shown}; see ${file})`);
    }
    await phone.page.waitForTimeout(50);
  }
}

// Waits until the board has held still for half a second (letters landed, camera at rest), as a
// player waits before tapping the next row.
async function settled() {
  const still = (s) => JSON.stringify([s.rows, s.camera, s.view]);
  let last = still(await state());
  for (let tries = 0; tries < 20; tries++) {
    await phone.page.waitForTimeout(500);
    const now = still(await state());
    if (now === last) return state();
    last = now;
  }
  assert.fail('the board never came to rest');
}

async function tap(query) {
  const at = await probe(query);
  await phone.page.touchscreen.tap(at.x, at.y);
}

// Fills the empty tiles of `row` in order, one on-screen key a letter (the cursor moves on by
// itself), waiting for each letter to show, then for the row to count as solved. Keys come at a
// typing pace: a key pressed again within 0.1 s is ignored by the game.
async function solveRow(row, press = (letter) => tap(`button Key.${letter}`)) {
  const { word } = (await state()).rows[row];
  for (let c = 0; c < word.length; c++) {
    if ((await state()).rows[row].shown[c] !== '.') continue;
    await press(word[c]);
    await until(`letter ${c} of row ${row}`, (s) => s.rows[row].shown[c] !== '.');
    await phone.page.waitForTimeout(150);
  }
  return until(`row ${row} solved`, (s) => s.rows[row].solved);
}

// No page error, console error or warning of the page's own so far.
function assertQuiet(where, notes = [SOFTWARE_GL, AUDIO_NODE]) {
  assert.deepEqual(phone.errors, [], `errors ${where}`);
  const noise = phone.warnings.filter((w) => !notes.some((note) => note.test(w)));
  assert.deepEqual(noise, [], `console warnings ${where}`);
}

test('a first visit runs the tutorial, silent until the first tap, into the game', async () => {
  await phone.page.goto(session.url);
  await phone.firstFrame();
  let s = await until('the tutorial', (s) => s.scene === 0 && showing(s, 'TutorialStep.0/Text'));
  await shot('01-tutorial');
  assert.equal(await phone.page.evaluate(() => typeof Module.SDL2?.audioContext), 'undefined',
    'the sound opened before any tap');
  assertQuiet('before the first tap', [SOFTWARE_GL]);

  await tap(`button Key.${s.rows[0].word[0]}`);
  await until('the first letter', (s) => s.rows[0].shown[0] !== '.');
  await phone.page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running', null,
    { timeout: 5000 });
  await solveRow(0);
  await shot('02-tutorial-first-row');
  for (const row of [1, 2]) {
    await until(`row ${row} selected`, (s) => s.selected === row);
    await solveRow(row);
  }
  s = await until('the tutorial\'s last step', (s) => showing(s, 'TutorialDoneButton'));
  await shot('03-tutorial-done');
  await tap('button TutorialDoneButton');
  s = await until('puzzle 1', (s) => s.scene === 2 && s.rows.length > 0);
  assert.equal(entry(s, 'TopBar/Title').text, 'PUZZLE 1');
  assert.ok(s.rows.every((r) => !r.solved));
  await shot('04-puzzle-1');
  assertQuiet('in the tutorial');
});

test('a row is solved by tapping its tile and the on-screen keys', async () => {
  const coins = (await settled()).coins;
  await tap('tile 0 0');
  await until('row 0 selected', (s) => s.selected === 0);
  let s = await solveRow(0);
  assert.equal(s.rows[0].shown, s.rows[0].word);
  s = await until('the row\'s reward', (s) => s.coins > coins);
  await shot('05-row-solved');
  assertQuiet('while solving a row');
});

test('a reload keeps the solved row and the coins', async () => {
  const before = await state();
  await phone.page.reload();
  await phone.firstFrame();
  // Past the tutorial a visit starts in the menu.
  let s = await until('the menu', (s) => s.scene === 1);
  assert.equal(s.coins, before.coins);
  await shot('06-menu-after-reload');
  await tap('button Tab.Level');
  await until('the level page', (s) => showing(s, 'PuzzleButton.1'));
  await tap('button PuzzleButton.1');
  s = await until('puzzle 1 again', (s) => s.scene === 2 && s.rows.length > 0);
  await shot('07-row-restored');
  assert.equal(s.rows[0].solved, true);
  assert.equal(s.rows[0].shown, before.rows[0].word);
  assert.deepEqual(s.rows.slice(1).map((r) => r.solved), before.rows.slice(1).map((r) => r.solved));
  assertQuiet('after the reload');
});

test('the menu opens from the game and a saga node opens its level page', async () => {
  await tap('button HomeButton');
  // The reached level's page comes up by itself; the map is a tab away.
  let s = await until('level 1\'s page by itself', (s) => s.scene === 1 &&
    entry(s, 'LevelSelector/LevelHeading/Title')?.text === 'Level 1');
  await tap('button Tab.Map');
  // Lit once it shows its Play: a node pressed before then still counts as locked.
  s = await until('the first saga node lit', (s) => showing(s, 'Node.1/Play'));
  await shot('08-menu');
  // The mouse wheel over the map scrolls it: a notch up brings the higher levels down into view.
  const node = await probe('button Node.1');
  const nodeMoves = async (what, moved) => {
    for (const deadline = Date.now() + 5000; !moved((await probe('button Node.1')).y);) {
      if (Date.now() > deadline) assert.fail(`${what}: not within 5000 ms`);
      await phone.page.waitForTimeout(50);
    }
  };
  await phone.page.mouse.move(node.x, node.y);
  await phone.page.mouse.wheel(0, -300);
  await nodeMoves('the map scrolled by the wheel', (y) => y > node.y + 30);
  await phone.page.mouse.wheel(0, 600);
  await nodeMoves('the map scrolled back', (y) => y <= node.y + 1);
  await tap('button Node.1');
  s = await until('level 1\'s page', (s) => !showing(s, 'Node.1/Play') &&
    entry(s, 'LevelSelector/LevelHeading/Title')?.text === 'Level 1');
  await shot('09-level-page');
  assert.deepEqual([1, 2, 3, 4, 5].map((n) => entry(s, `PuzzleButton.${n}/Name`)?.text),
    ['Puzzle 1', 'Puzzle 2', 'Puzzle 3', 'Puzzle 4', 'Puzzle 5']);
  assertQuiet('in the menu');
});

test('a setting changed with the mouse survives a reload', async () => {
  await tap('button Tab.Settings');
  let s = await until('the settings page', (s) => entry(s, 'SoundSwitch')?.on === true);
  const at = await probe('button SoundSwitch');
  await phone.page.mouse.click(at.x, at.y);
  s = await until('the sound switched off', (s) => entry(s, 'SoundSwitch').on === false);
  assert.equal(s.prefs.Sound, 0);
  await shot('10-sound-off');
  await phone.page.reload();
  await phone.firstFrame();
  await until('the menu', (s) => s.scene === 1);
  await tap('button Tab.Settings');
  s = await until('the settings page', (s) => entry(s, 'SoundSwitch') !== undefined);
  await shot('11-sound-off-after-reload');
  assert.equal(entry(s, 'SoundSwitch').on, false);
  assert.equal(s.prefs.Sound, 0);
  assertQuiet('in the settings');
});

test('a physical keyboard plays, and the page follows the phone turned sideways', async () => {
  await tap('button Tab.Level');
  await until('the level page', (s) => entry(s, 'PuzzleButton.1')?.interactable);
  await tap('button PuzzleButton.1');
  await until('puzzle 1', (s) => s.scene === 2 && s.rows.length > 1 && s.rows[0].solved);
  let s = await settled();
  await tap(`tile 1 ${s.rows[1].shown.indexOf('.')}`);
  await until('row 1 selected', (s) => s.selected === 1);
  s = await solveRow(1, (letter) => phone.page.keyboard.press(letter));
  assert.equal(s.rows[1].shown, s.rows[1].word);
  await shot('12-typed-row');

  const portrait = s.view;
  await phone.page.setViewportSize({ width: 844, height: 390 });
  await until('the canvas sideways', (s) => Math.round(s.view.height) === 390);
  s = await settled();
  // On its side the canvas takes the whole screen, the board beside the keys.
  assert.equal(Math.round(s.view.width), 844);
  assert.equal(Math.round(s.view.x), 0);
  const row = s.rows.findIndex((r) => !r.solved);
  await tap(`tile ${row} ${s.rows[row].shown.indexOf('.')}`);
  await until(`row ${row} selected sideways`, (s) => s.selected === row);
  const column = (await state()).rows[row].shown.indexOf('.');
  await tap(`button Key.${s.rows[row].word[column]}`);
  await until('a letter typed sideways', (s) => s.rows[row].shown[column] !== '.');
  await shot('13-sideways');

  await phone.page.setViewportSize({ width: 390, height: 844 });
  s = await until('the canvas upright again', (s) => Math.round(s.view.height) === Math.round(portrait.height));
  assert.deepEqual(s.view, portrait);
  await shot('14-upright-again');
  assertQuiet('while turning');
});

test('offline, the installed page reloads mid-puzzle and plays on', async () => {
  const registration = await phone.page.evaluate(async () => {
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error('no service worker')), 10000));
    const r = await Promise.race([navigator.serviceWorker.ready, late]);
    return { state: r.active.state, controlled: Boolean(navigator.serviceWorker.controller) };
  });
  assert.deepEqual(registration, { state: 'activated', controlled: true });
  let s = await settled();
  const solved = s.rows.map((r) => r.solved);
  await phone.page.evaluate(() => Module.wordspineSettled());
  // No server and no network: what the page needs must come from its service worker.
  await session.stopServer();
  await phone.context.setOffline(true);
  await phone.page.reload();
  await phone.firstFrame();
  // The menu opens on the map and turns to the reached level's page by itself half a second later.
  await until('the menu offline', (s) => s.scene === 1 && showing(s, 'LevelSelector/LevelHeading/Title'));
  await tap('button Tab.Level');
  await until('the level page', (s) => entry(s, 'PuzzleButton.1')?.interactable);
  await tap('button PuzzleButton.1');
  s = await until('puzzle 1 offline', (s) => s.scene === 2 && s.rows.length > 1);
  s = await settled();
  assert.deepEqual(s.rows.map((r) => r.solved), solved);
  const row = s.rows.findIndex((r) => !r.solved);
  await tap(`tile ${row} ${s.rows[row].shown.indexOf('.')}`);
  await until(`row ${row} selected offline`, (s) => s.selected === row);
  s = await solveRow(row);
  assert.equal(s.rows[row].shown, s.rows[row].word);
  await shot('15-offline-row-solved');
  assertQuiet('offline');
});
