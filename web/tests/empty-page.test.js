// The empty page in a phone-sized headless chromium: the shell, the SDL canvas and the data folder
// that the game page relies on. Build it first: scripts/web-build.sh empty.
'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { REPO, start, phonePage, screenshot } = require('./browser');

const FOLDER = process.env.WORDSPINE_EMPTY_PAGE || path.join(REPO, 'build-web', 'empty');
let session;

before(async () => {
  session = await start(FOLDER);
});
after(async () => {
  await session?.close();
});

function visits(messages) {
  return messages.filter((m) => m.startsWith('visits=')).map((m) => Number(m.slice(7)));
}

test('the page fills the phone screen with its first frame and reports no error', async () => {
  const { context, page, errors, firstFrame } = await phonePage(session.browser);
  await page.goto(session.url);
  const ms = await firstFrame();
  assert.ok(ms > 0);
  const state = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {
      loading: !document.getElementById('loading').hidden,
      box: [box.width, box.height],
      pixels: [canvas.width, canvas.height],
      scrolls: document.scrollingElement.scrollHeight > innerHeight,
    };
  });
  await screenshot(page, 'empty-first-frame');
  assert.deepEqual(errors, []);
  assert.equal(state.loading, false, 'the loading indicator stays after the first frame');
  assert.deepEqual(state.box, [390, 844]);
  // Two device pixels a CSS pixel, the page's cap, on this three-pixel phone.
  assert.deepEqual(state.pixels, [780, 1688], 'the canvas does not draw at the capped pixel density');
  assert.equal(state.scrolls, false);
  await context.close();
});

test('a file written to the data folder is there again after a reload', async () => {
  const { context, page, errors, messages, firstFrame } = await phonePage(session.browser);
  await page.goto(session.url);
  await firstFrame();
  await page.evaluate(() => Module.wordspineSettled());
  await page.reload();
  await firstFrame();
  await screenshot(page, 'empty-after-reload');
  assert.deepEqual(errors, []);
  assert.deepEqual(visits(messages), [1, 2]);
  await context.close();
});

for (const [missing, init] of [
  ['WebAssembly', () => { delete window.WebAssembly; }],
  ['WebGL', () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl/.test(type) ? null : getContext.call(this, type, ...rest);
    };
  }],
]) {
  test(`a browser without ${missing} gets a message instead of the game`, async () => {
    const { context, page, errors } = await phonePage(session.browser);
    await page.addInitScript(init);
    await page.goto(session.url);
    const problem = page.locator('#problem');
    await problem.waitFor({ state: 'visible' });
    assert.match(await problem.textContent(), new RegExp(`needs ${missing}`));
    assert.equal(await page.locator('#loading').isVisible(), false);
    await screenshot(page, `empty-without-${missing.toLowerCase()}`);
    // The program must not be started behind the message.
    assert.equal(await page.locator('body > script[src]').count(), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });
}
