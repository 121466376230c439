// The game page as a phone installs and keeps it, in headless chromium: the manifest and icons
// that make it an app, its service worker, the files as the server sends them (precompressed,
// cached by their hashed names, under the page's Content-Security-Policy), a loading indicator
// that waits for the last byte, a new version that waits for the next launch, and the
// keyboard-kit demo by its address. Playing offline is the
// last step of game-page.test.js. Build the page first: scripts/web-build.sh game.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const http = require('node:http');
const zlib = require('node:zlib');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { REPO, start, phonePage, screenshot } = require('./browser');

const FOLDER = process.env.WORDSPINE_GAME_PAGE || path.join(REPO, 'build-web', 'dist');
let session;

before(async () => {
  session = await start(FOLDER);
});
after(async () => {
  await session?.close();
});

// The raw answer to GET `name` with the given Accept-Encoding (fetch would decode it).
function get(name, encoding) {
  return new Promise((resolve, reject) => {
    const headers = encoding ? { 'Accept-Encoding': encoding } : {};
    http.get(new URL(name, session.url), { headers }, (res) => {
      const parts = [];
      res.on('data', (part) => parts.push(part));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

function pageFiles() {
  const html = fs.readFileSync(path.join(FOLDER, 'index.html'), 'utf8');
  return JSON.parse(/<script type="application\/json" id="files">(.*?)<\/script>/.exec(html)[1]);
}

test('the page installs as an app: a valid manifest, its icons and an active service worker', async () => {
  const { context, page, errors, firstFrame } = await phonePage(session.browser);
  const elsewhere = [];
  page.on('request', (r) => { if (!r.url().startsWith(session.url)) elsewhere.push(r.url()); });
  await page.goto(session.url);
  await firstFrame();
  const worker = await page.evaluate(async () => {
    const late = new Promise((_, fail) => setTimeout(() => fail(new Error('no service worker')), 10000));
    const r = await Promise.race([navigator.serviceWorker.ready, late]);
    return { state: r.active.state, script: new URL(r.active.scriptURL).pathname };
  });
  assert.deepEqual(worker, { state: 'activated', script: '/sw.js' });

  const cdp = await context.newCDPSession(page);
  const { url, errors: manifestErrors } = await cdp.send('Page.getAppManifest');
  assert.match(url, /\/manifest\.[0-9a-f]{12}\.webmanifest$/);
  assert.deepEqual(manifestErrors, []);
  // Playwright's contexts are incognito ones, where chromium installs nothing: that reason is the
  // test's, any other would be the page's.
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [],
    'chromium would not offer to install the page');

  const manifest = JSON.parse((await get(new URL(url).pathname)).body);
  assert.equal(manifest.display, 'standalone');
  // Installed, it turns with the device: landscape lays the board beside the keyboard.
  assert.equal(manifest.orientation, 'any');
  assert.equal(manifest.name, 'Wordspine');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
    const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
    return [icon.sizes, `${bitmap.width}x${bitmap.height}`];
  })), manifest.icons);
  for (const [declared, actual] of sizes) assert.equal(actual, declared);
  assert.ok(sizes.some(([s]) => s === '192x192') && sizes.some(([s]) => s === '512x512'));
  const head = await page.evaluate(() => ({
    touch: document.querySelector('link[rel="apple-touch-icon"]')?.href,
    theme: document.querySelector('meta[name="theme-color"]')?.content,
  }));
  assert.equal((await get(new URL(head.touch).pathname)).status, 200);
  assert.equal(head.theme, manifest.theme_color);
  assert.equal(await page.evaluate(() => localStorage.getItem('wordspine-persist-asked')), '1',
    'the page did not ask to keep its storage');
  assert.deepEqual(elsewhere, [], 'the page fetched from another origin');
  assert.deepEqual(errors, []);
  await context.close();
});

test('every file comes precompressed, hashed names cached for good, under the page\'s policy', async () => {
  const files = fs.readdirSync(FOLDER).filter((f) => !/\.(br|gz)$/.test(f));
  assert.ok(files.some((f) => /^wordspine\.[0-9a-f]{12}\.wasm$/.test(f)), 'the module has no hashed name');
  for (const name of files) {
    const plain = await get(name);
    assert.equal(plain.status, 200, name);
    assert.match(plain.headers['content-security-policy'], /default-src 'none'/, name);
    assert.match(plain.headers['content-security-policy'], /frame-ancestors 'none'/, name);
    const hashed = /\.[0-9a-f]{12}\.[a-z]+$/.test(name);
    assert.equal(plain.headers['cache-control'],
      hashed ? 'public, max-age=31536000, immutable' : 'no-cache', name);
    if (name.endsWith('.png')) continue;
    assert.equal(plain.headers['content-encoding'], undefined, name);
    assert.equal(plain.headers.vary, 'Accept-Encoding', name);
    for (const [accept, encoding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip']]) {
      const packed = await get(name, accept);
      assert.equal(packed.headers['content-encoding'], encoding, `${name} for ${accept}`);
      assert.equal(Number(packed.headers['content-length']), packed.body.length);
      assert.ok(packed.body.length < plain.body.length || plain.body.length < 1024, `${name} ${encoding} is no smaller`);
      const unpacked = encoding === 'br' ? zlib.brotliDecompressSync(packed.body)
        : zlib.gunzipSync(packed.body);
      assert.ok(unpacked.equals(plain.body), `${name} ${encoding} holds another file`);
    }
  }
  // The page's own list of its files matches what is served.
  for (const [name, file] of Object.entries(pageFiles())) {
    assert.equal(fs.statSync(path.join(FOLDER, file.url)).size, file.bytes, name);
  }
});

test('the loading indicator waits for the module after the data has arrived', async () => {
  const { context, page, errors, firstFrame } = await phonePage(session.browser);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route(/\.wasm$/, async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(session.url);
  await page.waitForFunction(() => Object.values(Module.dataFileDownloads || {})
    .some((d) => d.loaded >= d.total));
  await page.waitForTimeout(200);
  const text = await page.locator('#loading-text').textContent();
  const percent = Number(/(\d+)%/.exec(text)?.[1]);
  const files = pageFiles();
  const wasm = Object.values(files).find((f) => f.url.endsWith('.wasm')).bytes;
  const all = Object.values(files).reduce((sum, f) => sum + f.bytes, 0);
  assert.ok(percent <= Math.ceil(100 * (all - wasm) / all), `the indicator reads ${text} with the module still to come`);
  await screenshot(page, 'install-loading');
  release();
  await firstFrame();
  assert.equal(await page.locator('#loading').isVisible(), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('?scene=kit opens the keyboard-kit demo', async () => {
  const { context, page, errors, firstFrame } = await phonePage(session.browser);
  await page.goto(`${session.url}?scene=kit`);
  await firstFrame();
  await page.waitForFunction(() => {
    try { return Module.wordspineProbe('state').scene === 3; } catch { return false; }
  });
  await screenshot(page, 'install-kit-demo');
  await page.goto(session.url);
  await firstFrame();
  await page.waitForFunction(() => {
    try { return Module.wordspineProbe('state').scene === 0; } catch { return false; }
  });
  assert.deepEqual(errors, []);
  await context.close();
});

test('an address value the game refuses is said on the page and in the console, and the others apply', async () => {
  const { context, page, errors, warnings, firstFrame } = await phonePage(session.browser);
  await page.goto(`${session.url}?scene=zzz&date=2027-02-30&puzzle=3`);
  await firstFrame();
  const notice = await page.locator('#notice');
  assert.equal(await notice.isVisible(), true);
  const text = await notice.textContent();
  assert.match(text, /zzz/);
  assert.match(text, /2027-02-30/);
  assert.ok(warnings.some((w) => /zzz/.test(w)) && warnings.some((w) => /2027-02-30/.test(w)), warnings.join('\n'));
  const s = await page.evaluate(() => Module.wordspineProbe('state'));
  assert.equal(s.prefs.PuzzleIndex, 3);  // the value the game took
  await screenshot(page, 'install-refused-values');
  // A good date with a bad scene: the day is pinned all the same.
  await page.goto(`${session.url}?scene=daily&date=2027-01-05&seed=x`);
  await firstFrame();
  await page.waitForFunction(() => {
    try { return Module.wordspineProbe('state').puzzle.name === 'daily,2027-01-05'; } catch { return false; }
  });
  assert.match(await page.locator('#notice').textContent(), /--seed/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new version waits for the next launch while the game in progress plays on', async () => {
  // The page served from a copy that is then made one version later, as a new deploy would.
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'wordspine-update-'));
  fs.cpSync(FOLDER, copy, { recursive: true });
  const own = await start(copy);
  try {
    const { context, page, errors, firstFrame } = await phonePage(own.browser);
    const probe = (query) => page.evaluate((q) => Module.wordspineProbe(q), query);
    await page.goto(own.url);
    await firstFrame();
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    });

    for (const name of ['index.html', 'sw.js']) {
      for (const ext of ['.br', '.gz']) fs.rmSync(path.join(copy, name + ext));
    }
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="release" content="next">\n<title>'));
    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = "[0-9a-f]+"/, 'const VERSION = "next"'));
    const waiting = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      while (!r.waiting) await new Promise((ok) => setTimeout(ok, 50));
      return r.waiting.state;
    });
    assert.equal(waiting, 'installed');

    // The open game is not taken over: it keeps its version and still answers a tap.
    const at = await probe('button Key.' + (await probe('state')).rows[0].word[0]);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(() => Module.wordspineProbe('state').rows[0].shown[0] !== '.');
    assert.equal(await page.evaluate(() => document.querySelector('meta[name="release"]')), null);
    assert.equal(await page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting)), true);
    assert.deepEqual(errors, []);
    await page.close();

    // The last window closed, the browser hands over to the new version (a person's next launch
    // comes later than a test's: wait for it), which the next launch opens.
    const handedOver = async () => {
      for (const w of context.serviceWorkers()) {
        try {
          if (await w.evaluate(() => !self.registration.waiting && self.registration.active?.state === 'activated')) return true;
        } catch {}  // a worker ended meanwhile
      }
      return false;
    };
    for (let tries = 0; !(await handedOver()); tries++) {
      assert.ok(tries < 100, 'the new version never took over');
      await new Promise((ok) => setTimeout(ok, 50));
    }
    const next = await context.newPage();
    await next.goto(own.url);
    await next.waitForFunction(() => window.wordspineFirstFrameMs, null, { timeout: 30000 });
    assert.equal(await next.evaluate(() => document.querySelector('meta[name="release"]')?.content), 'next');
    await context.close();
  } finally {
    await own.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
