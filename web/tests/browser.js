// What every browser test needs: Debian's chromium driven by Playwright, headless with a fresh
// profile, a phone-sized touch context, the page's folder served on 127.0.0.1, a record of every
// page or console error, and screenshots under build-web/screenshots/ for a person to look at.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serve } = require('./static-server');

const REPO = path.resolve(__dirname, '..', '..');
const SCREENSHOTS = path.join(REPO, 'build-web', 'screenshots');
// Without the background-networking flags chromium keeps dialling out of a closed network.
const FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error('chromium not found: install Debian\'s chromium package or set CHROMIUM');
}

// Serves FOLDER and starts a browser; close() ends both. Playwright gives every launch a fresh
// profile folder of its own (it refuses a --user-data-dir flag), and every context is as new.
async function start(folder) {
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`${folder} has no index.html: build the page first (scripts/web-build.sh)`);
  }
  const { server, url } = await serve(folder);
  let browser;
  try {
    browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: FLAGS });
  } catch (err) {
    server.close();  // a listening server would keep the test process alive
    throw err;
  }
  return {
    url,
    browser,
    // Ends the server and its open connections: the page is offline from here on.
    async stopServer() {
      server.closeAllConnections();
      await new Promise((resolve) => server.close(resolve));
    },
    async close() {
      await browser.close();
      if (server.listening) server.close();
    },
  };
}

// A new phone context and page; page errors, console errors and failed requests are collected
// in `errors`, console lines in `messages` and console warnings in `warnings` too. firstFrame()
// resolves with the page's time to its first drawn frame (ms since navigation started) and fails
// at the first error instead of waiting. Given a context, the page opens in it (its saved data).
async function phonePage(browser, options = {}, given = null) {
  const context = given || await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  const errors = [];
  const messages = [];
  const warnings = [];
  let failed;
  const failure = new Promise((resolve, reject) => { failed = reject; });
  failure.catch(() => {});
  const fail = (text) => {
    errors.push(text);
    failed(new Error(errors.join('\n')));
  };
  page.on('pageerror', (err) => fail(`page error: ${err.message}`));
  page.on('console', (msg) => {
    messages.push(msg.text());
    if (msg.type() === 'warning') warnings.push(msg.text());
    if (msg.type() === 'error') fail(`console error: ${msg.text()}`);
  });
  page.on('requestfailed', (req) => fail(`request failed: ${req.url()}`));
  page.on('response', (res) => {
    if (res.status() >= 400) fail(`HTTP ${res.status()}: ${res.url()}`);
  });
  async function firstFrame(timeout = 30000) {
    const frame = page.waitForFunction(() => window.wordspineFirstFrameMs, null, { timeout });
    frame.catch(() => {});  // when an error wins the race, the wait ends with the page
    return (await Promise.race([frame, failure])).jsonValue();
  }
  return { context, page, errors, messages, warnings, firstFrame };
}

async function screenshot(page, name) {
  fs.mkdirSync(SCREENSHOTS, { recursive: true });
  const file = path.join(SCREENSHOTS, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

module.exports = { REPO, start, phonePage, screenshot };
