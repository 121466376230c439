// The daily puzzle in the game page, on a phone in headless chromium, on a fixed day (?date=):
// the menu's DAILY tab, today's puzzle played (most rows by the probe's driver script, the last
// by taps on the on-screen keys), SHARE tapped and the browser's clipboard read back; the
// puzzle of a day built in the page the same as in the native build; and a daily opened offline,
// its bank (which the page fetches only when a daily is played) from the service worker. Build first:
// scripts/web-build.sh game, and the native program (build/wordspine) for the comparison.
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
const MONDAY = '2027-01-04';
const SYMBOLS = ['\u{1F7E9}', '\u{1F7E8}', '\u{1F7E6}'];  // clean, after a wrong try, with a power-up

let session;

before(async () => {
  session = await start(FOLDER);
});
after(async () => {
  await session?.close();
});

async function open(address, setUp, where = session) {
  const phone = await phonePage(where.browser, { permissions: ['clipboard-read', 'clipboard-write'] });
  if (setUp) await phone.context.addInitScript(setUp);
  await phone.page.goto(where.url + address);
  await phone.firstFrame();
  const probe = (query) => phone.page.evaluate((q) => Module.wordspineProbe(q), query);
  const state = () => probe('state');
  const until = async (what, check, timeout = 15000) => {
    const deadline = Date.now() + timeout;
    for (;;) {
      if (phone.errors.length) assert.fail(phone.errors.join('\n'));
      const s = await state();
      if (check(s)) return s;
      if (Date.now() > deadline) assert.fail(`${what}: not within ${timeout} ms (scene ${s.scene})`);
      await phone.page.waitForTimeout(50);
    }
  };
  const tap = async (query) => {
    const at = await probe(query);
    await phone.page.touchscreen.tap(at.x, at.y);
  };
  return { ...phone, probe, state, until, tap };
}

const entry = (s, name) => s.ui.find((e) => e.name === name || e.name.endsWith(`/${name}`));

test('today\'s daily opens from the DAILY tab, is played, and SHARE puts its summary on the clipboard', async () => {
  const phone = await open(`?date=${MONDAY}&scene=menu`);
  await phone.until('the menu', (s) => s.scene === 1);
  await phone.page.waitForTimeout(800);  // the menu turns to the level page on its own first
  await phone.tap('button Tab.Daily');
  let s = await phone.until('the daily page', (s) => entry(s, 'DailyDate'));
  assert.equal(entry(s, 'DailyDate').text, 'Monday 4 January 2027');
  assert.equal(entry(s, 'DailyStatus').text, 'Not solved yet');
  await screenshot(phone.page, 'daily-01-page');

  await phone.tap('button DailyPlay');
  s = await phone.until('the daily puzzle', (s) => s.scene === 4 && s.rows.length > 0 && s.selected === 0);
  assert.equal(s.puzzle.name, `daily,${MONDAY}`);
  assert.equal(entry(s, 'TopBar/Title').text, 'DAILY');
  const rows = s.rows.length;

  // All rows but the last through the driver, then the last one tapped out on the keys.
  let script = 'wait 0.5\n';
  for (let r = 0; r < rows - 1; r++) script += `fill-row ${r}\nwait 1.5\n`;
  const run = await phone.probe(`script\n${script}`);
  assert.equal(run.status, 0, run.errors);
  s = await phone.until('the last row selected', (s) => s.selected === rows - 1);
  const last = s.rows[rows - 1];
  for (let c = 0; c < last.word.length; c++) {
    if ((await phone.state()).rows[rows - 1].shown[c] !== '.') continue;
    await phone.tap(`button Key.${last.word[c]}`);
    await phone.until(`letter ${c} of the last row`, (s) => s.rows[rows - 1].shown[c] !== '.');
    await phone.page.waitForTimeout(150);  // a key again within 0.1 s is a bounce
  }
  s = await phone.until('the cleared screen', (s) => entry(s, 'ShareButton'));
  assert.ok(!entry(s, 'NextButton'), 'a daily offers no next saga puzzle');
  await screenshot(phone.page, 'daily-02-cleared');

  await phone.tap('button ShareButton');
  s = await phone.until('the confirmation', (s) => entry(s, 'SharedNotice'));
  const shared = await phone.page.evaluate(() => navigator.clipboard.readText());
  await screenshot(phone.page, 'daily-03-shared');
  const lines = shared.split('\n');
  assert.equal(lines.length, 3, shared);
  assert.equal(lines[0], `Wordspine daily ${MONDAY}`);
  assert.deepEqual([...lines[1]], Array(rows).fill(SYMBOLS[0]), 'every row solved clean');
  assert.equal(lines[2], 'Streak: 1 day');
  const lower = shared.toLowerCase();
  for (const row of s.rows) assert.ok(!lower.includes(row.word), `the share gives away ${row.word}`);
  assert.deepEqual(phone.errors, []);
  await phone.context.close();
});

test('the daily puzzle of a day is the same in the page as in the native build', async (t) => {
  if (!fs.existsSync(NATIVE)) assert.fail(`${NATIVE} is missing: build the native program first`);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'wordspine-native-'));
  t.after(() => fs.rmSync(data, { recursive: true, force: true }));
  const puzzle = (dump) => ({ ...dump.puzzle, words: dump.rows.map((r) => r.word) });
  // A Monday's small puzzle and a Sunday's large one.
  for (const date of [MONDAY, '2027-01-10']) {
    const script = path.join(data, 'dump.script');
    fs.writeFileSync(script, 'wait 1\ndump\n');
    const native = execFileSync(NATIVE, ['--headless', '--data-dir', path.join(data, date), '--date', date,
      '--scene', 'daily', '--script', script], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const expected = puzzle(JSON.parse(native.trim().split('\n').pop()));
    assert.equal(expected.name, `daily,${date}`);

    const phone = await open(`?date=${date}&scene=daily`);
    const s = await phone.until(`the daily of ${date}`, (s) => s.scene === 4 && s.rows.length > 0);
    assert.deepEqual(puzzle(s), expected);
    await phone.context.close();
  }
});

// SHARE through the system share sheet where the browser has one, else the clipboard (above),
// else a text box on the page with the text selected; the text is the same every way.
test('SHARE opens the share sheet where there is one, else a text box to copy from', async () => {
  const ways = {
    sheet: () => {
      window.sharedTexts = [];
      navigator.share = (data) => {
        window.sharedTexts.push(data.text);
        return Promise.resolve();
      };
    },
    box: () => {
      Object.defineProperty(navigator, 'share', { value: undefined });
      Object.defineProperty(navigator, 'clipboard', { value: undefined });
    },
  };
  const texts = {};
  for (const [way, setUp] of Object.entries(ways)) {
    const phone = await open(`?date=${MONDAY}&scene=daily`, setUp);
    let s = await phone.until('the daily puzzle', (s) => s.scene === 4 && s.rows.length > 0 && s.selected === 0);
    let script = 'wait 0.5\n';
    for (let r = 0; r < s.rows.length; r++) script += `fill-row ${r}\nwait 1.5\n`;
    const run = await phone.probe(`script\n${script}`);
    assert.equal(run.status, 0, run.errors);
    s = await phone.until('the cleared screen', (s) => entry(s, 'ShareButton'));
    await phone.page.waitForTimeout(1500);
    await phone.tap('button ShareButton');
    if (way === 'sheet') {
      await phone.page.waitForFunction(() => window.sharedTexts.length === 1, null, { timeout: 5000 });
      texts[way] = await phone.page.evaluate(() => window.sharedTexts[0]);
      await phone.page.waitForTimeout(300);
      assert.ok(!entry(await phone.state(), 'SharedNotice'), 'the sheet speaks for itself');
      assert.equal(await phone.page.$('#share-box'), null);
    } else {
      const box = await phone.page.waitForSelector('#share-box textarea', { timeout: 5000 });
      texts[way] = await box.evaluate((field) => field.value);
      const selected = await box.evaluate((field) => field.selectionEnd - field.selectionStart);
      assert.equal(selected, texts[way].length, 'the text is selected, ready to copy');
      s = await phone.until('the word beside the box', (s) => entry(s, 'SharedNotice'));
      assert.equal(entry(s, 'SharedNotice/Text').text, 'Select the text and copy it');
      await screenshot(phone.page, 'daily-04-share-box');
      await (await phone.page.$('#share-box button')).click();
      assert.equal(await phone.page.$('#share-box'), null);
    }
    assert.deepEqual(phone.errors, []);
    await phone.context.close();
  }
  assert.equal(texts.sheet, texts.box);
  assert.match(texts.sheet, new RegExp(`^Wordspine daily ${MONDAY}\n`));
});

test('offline, the installed page opens a daily with the bank its service worker keeps', async (t) => {
  const own = await start(FOLDER);  // a server of its own, to end
  t.after(() => own.close());
  const phone = await open(`?date=${MONDAY}&scene=menu`, null, own);
  await phone.until('the menu', (s) => s.scene === 1);
  await phone.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
  });
  await own.stopServer();
  await phone.context.setOffline(true);
  await phone.page.goto(`${own.url}?date=${MONDAY}&scene=daily`);
  await phone.firstFrame();
  const s = await phone.until('the daily offline', (s) => s.scene === 4 && s.rows.length > 0);
  assert.equal(s.puzzle.name, `daily,${MONDAY}`);
  assert.deepEqual(phone.errors, []);
});
