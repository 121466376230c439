// What the game page does through its platform, in headless chromium on a phone: it stops asking
// for frames while nothing moves and wakes for a tap; haptic feedback vibrates while the Haptics
// switch is on; an off-screen live region tells a screen reader the selected row and what just
// happened; the audio context rests while the sound is off; and a script played in the page ends
// in the same state as the native build's run of it. The page counts its animation frames and
// vibrations through an init script. Build first: scripts/web-build.sh game, and the native
// program (build/wordspine) for the comparison.
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { REPO, start, phonePage, screenshot } = require('./browser');

const FOLDER = process.env.WORDSPINE_GAME_PAGE || path.join(REPO, 'build-web', 'dist');
const NATIVE = process.env.WORDSPINE_NATIVE || path.join(REPO, 'build', 'wordspine');
const SCRIPT = path.join(__dirname, 'fixtures', 'power-ups.script');

let session;

before(async () => {
  session = await start(FOLDER);
});
after(async () => {
  await session?.close();
});

// A fresh phone at ADDRESS (a query string), with animation frames and vibrations counted.
async function open(address) {
  const phone = await phonePage(session.browser);
  await phone.context.addInitScript(() => {
    window.animationFrames = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (run) => ask((t) => {
      window.animationFrames++;
      run(t);
    });
    window.said = [];  // every text the live region held
    document.addEventListener('DOMContentLoaded', () => {
      const region = document.getElementById('live');
      new MutationObserver(() => region.textContent && window.said.push(region.textContent))
        .observe(region, { childList: true, characterData: true, subtree: true });
    });
    window.vibrations = [];
    navigator.vibrate = (pattern) => {
      window.vibrations.push(pattern);
      return true;
    };
  });
  await phone.page.goto(session.url + address);
  await phone.firstFrame();
  const probe = (query) => phone.page.evaluate((q) => Module.wordspineProbe(q), query);
  return { ...phone, probe };
}

async function until(phone, what, check, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const s = await phone.probe('state');
    if (check(s)) return s;
    if (Date.now() > deadline) assert.fail(`${what}: not within ${timeout} ms (scene ${s.scene})`);
    await phone.page.waitForTimeout(50);
  }
}

async function tap(phone, query) {
  const at = await phone.probe(query);
  await phone.page.touchscreen.tap(at.x, at.y);
}

const entry = (s, name) => s.ui.find((e) => e.name === name || e.name.endsWith(`/${name}`));
const frames = (phone) => phone.page.evaluate(() => window.animationFrames);
const live = (phone) => phone.page.evaluate(() => document.getElementById('live').textContent);

test('a still puzzle asks for no frames for 2 s, and a tap wakes it', async () => {
  const phone = await open('?scene=game&puzzle=6');
  let s = await until(phone, 'the puzzle', (s) => s.scene === 2 && s.rows.length > 0);
  await phone.page.waitForTimeout(3000);  // the board comes in and settles
  const settled = await frames(phone);
  await phone.page.waitForTimeout(2000);
  assert.equal(await frames(phone) - settled, 0, 'animation frames while nothing moved');

  s = await phone.probe('state');
  const column = s.rows[s.selected].shown.indexOf('.');
  await tap(phone, `button Key.${s.rows[s.selected].word[column]}`);
  await until(phone, 'the letter typed', (t) => t.rows[s.selected].shown[column] !== '.');
  assert.ok(await frames(phone) > settled, 'the tap ran no frame');
  await screenshot(phone.page, 'platform-01-woken');
  // The canvas is drawn at two device pixels a CSS pixel on this three-pixel phone.
  const canvas = await phone.page.evaluate(() => [Module.canvas.width, Module.canvas.clientWidth]);
  assert.deepEqual(canvas, [2 * canvas[1], canvas[1]]);
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

test('haptic feedback vibrates while the Haptics switch is on, and the sound rests while off', async () => {
  const phone = await open('?scene=menu');
  await until(phone, 'the menu', (s) => s.scene === 1);
  await phone.page.waitForTimeout(2000);  // a first visit's menu turns to the level page by itself
  await tap(phone, 'button Tab.Settings');
  let s = await until(phone, 'the settings page', (s) => entry(s, 'HapticSwitch')?.on === true);
  await phone.page.waitForTimeout(1000);  // the page slides in
  assert.deepEqual(await phone.probe('feedback heavy'), { supported: true });
  await phone.probe('feedback success');
  // The heavy impact is the longest buzz; a success is two short taps.
  assert.deepEqual(await phone.page.evaluate(() => window.vibrations), [[35], [15, 60, 15]]);

  await tap(phone, 'button HapticSwitch');
  s = await until(phone, 'haptics off', (s) => entry(s, 'HapticSwitch').on === false);
  assert.equal(s.prefs.Haptic, 0);
  await phone.probe('feedback heavy');
  assert.equal((await phone.page.evaluate(() => window.vibrations)).length, 2, 'vibrated while off');

  // The first tap opened the sound; switched off, its context is suspended, and on again runs.
  const context = () => phone.page.evaluate(() => Module.SDL2?.audioContext?.state);
  await phone.page.waitForFunction(() => Module.SDL2?.audioContext?.state === 'running', null, { timeout: 5000 });
  await tap(phone, 'button SoundSwitch');
  await until(phone, 'sound off', (s) => entry(s, 'SoundSwitch').on === false);
  await phone.page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: 5000 });
  await tap(phone, 'button SoundSwitch');
  await until(phone, 'sound on', (s) => entry(s, 'SoundSwitch').on === true);
  await phone.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
  assert.equal(await context(), 'running');
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

test('the live region says the selected row\'s clue and letters, and a solved row', async () => {
  const phone = await open('?scene=game&puzzle=6');
  let s = await until(phone, 'a row selected', (s) => s.scene === 2 && s.selected >= 0 && s.clue);
  const role = await phone.page.evaluate(() => {
    const region = document.getElementById('live');
    return [region.getAttribute('aria-live'), Module.canvas.getAttribute('aria-label'), document.title];
  });
  assert.deepEqual(role, ['polite', 'Wordspine puzzle board', 'Wordspine']);
  const row = s.selected;
  const first = await phone.page.waitForFunction((clue) => {
    const text = document.getElementById('live').textContent;
    return text.includes(clue) && text;
  }, s.clue, { timeout: 5000 });
  assert.match(await first.jsonValue(), new RegExp(`^Row ${row + 1} of ${s.rows.length}\\. .+\\. ` +
    `${s.rows[row].word.length} letters: blank(, blank)*\\.$`));

  await phone.page.waitForTimeout(1000);
  for (let c = 0; c < s.rows[row].word.length; c++) {
    await tap(phone, `button Key.${s.rows[row].word[c]}`);
    await until(phone, `letter ${c}`, (t) => t.rows[row].shown[c] !== '.');
    await phone.page.waitForTimeout(150);
  }
  s = await until(phone, 'the row solved', (t) => t.rows[row].solved && t.selected !== row);
  await phone.page.waitForFunction((clue) => document.getElementById('live').textContent.includes(clue),
    s.clue, { timeout: 5000 });
  assert.match(await live(phone), new RegExp(`^Row ${s.selected + 1} of `));
  const said = await phone.page.evaluate(() => window.said);
  assert.ok(said.some((text) => text.includes(`Row ${row + 1} solved: ${s.rows[row].word}.`)), said.join('\n'));
  assert.deepEqual(phone.errors, []);
  // The game's own log names the answers: a release page prints none of it.
  assert.deepEqual(phone.messages.filter((m) => m.includes(s.rows[row].word)), []);
  await phone.context.close();
});

test('a puzzle played with power-ups ends as in the native build', async (t) => {
  if (!fs.existsSync(NATIVE)) assert.fail(`${NATIVE} is missing: build the native program first`);
  const script = fs.readFileSync(SCRIPT, 'utf8');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'wordspine-native-'));
  t.after(() => fs.rmSync(data, { recursive: true, force: true }));
  const native = execFileSync(NATIVE, ['--headless', '--data-dir', data, '--seed', '7', '--scene', 'game',
    '--puzzle', '6', '--script', SCRIPT], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });

  const phone = await open('?seed=7&scene=game&puzzle=6');
  const run = await phone.probe(`script\n${script}`);
  assert.equal(run.status, 0, run.errors);
  // Identical but for the game's clock, which the page's own frames moved on before the script.
  const final = (output) => {
    const dump = JSON.parse(output.trim().split('\n').pop());
    delete dump.time;
    return dump;
  };
  const web = final(run.output), expected = final(native);
  assert.equal(web.gameOver, true, 'the script did not finish the puzzle');
  assert.ok(web.rows.every((r) => r.solved));
  assert.deepEqual(web, expected);
  await phone.page.waitForTimeout(500);
  await screenshot(phone.page, 'platform-02-power-ups-played');
  await phone.context.close();
});

// What each moment of a first puzzle feels like: a tick per key, the error of a wrong row, the
// success of each solved row, and the heavy impact of the cleared puzzle and of the gift (a first
// clear always opens one).
test('a puzzle vibrates once per key, wrong row, solved row, clear and gift', async () => {
  const phone = await open('?scene=game&puzzle=0');
  let s = await until(phone, 'a row selected', (s) => s.scene === 2 && s.selected === 0);
  await phone.page.waitForTimeout(1000);
  const count = async (pattern) => (await phone.page.evaluate(() => window.vibrations))
    .filter((v) => JSON.stringify(v) === JSON.stringify(pattern)).length;
  const TICK = [5], ERROR = [40, 60, 40, 60, 40], SUCCESS = [15, 60, 15], HEAVY = [35];
  const press = async (letter) => {
    await tap(phone, `button Key.${letter}`);
    await phone.page.waitForTimeout(150);  // past the touch bounce
  };
  const word = s.rows[0].word;
  const wrong = 'qzxj'.split('').find((l) => !word.includes(l));
  for (let c = 0; c < word.length; c++) await press(wrong);
  await phone.page.waitForTimeout(1800);  // the wrong row plays out
  assert.equal(await count(TICK), word.length);
  assert.equal(await count(ERROR), 1);

  let keys = word.length;
  for (let row = 0; row < s.rows.length; row++) {
    s = await phone.probe('state');
    if (s.rows[row].solved) continue;
    for (let c = 0; c < s.rows[row].word.length; c++) {
      const now = await phone.probe('state');
      if (now.rows[row].shown[c] !== '.') continue;
      await tap(phone, `tile ${row} ${c}`);
      await phone.page.waitForTimeout(150);
      await press(now.rows[row].word[c]);
      keys++;
    }
    await phone.page.waitForTimeout(1500);
  }
  await until(phone, 'the gift', (t) => entry(t, 'GiftCoins'), 15000);
  await phone.page.waitForTimeout(500);
  assert.equal(await count(TICK), keys);
  assert.equal(await count(SUCCESS), s.rows.length);
  assert.equal(await count(HEAVY), 2, 'the clear and the gift');
  assert.equal(await count(ERROR), 1);
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});
