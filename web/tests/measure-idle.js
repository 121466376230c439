// The game page's cost while a puzzle sits still, in headless chromium on a phone: the share of
// wall time the page's main thread spends running script (its JavaScript and WebAssembly), read
// from the DevTools protocol's ScriptDuration, and the animation frames it asks for, over
// SECONDS once the board has settled. Prints one line; bench/report calls it:
//   node web/tests/measure-idle.js FOLDER [SECONDS]
'use strict';
const { start, phonePage } = require('./browser');

const SETTLE_MS = 3000;

async function main() {
  const [folder, secondsArg] = process.argv.slice(2);
  const seconds = Math.max(1, Number(secondsArg || 10));
  const session = await start(folder);
  try {
    const { context, page, firstFrame } = await phonePage(session.browser);
    await context.addInitScript(() => {
      window.animationFrames = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (run) => ask((t) => {
        window.animationFrames++;
        run(t);
      });
    });
    await page.goto(`${session.url}?scene=game&puzzle=6`);
    await firstFrame();
    await page.waitForTimeout(SETTLE_MS);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const script = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'ScriptDuration').value;
    const s0 = await script(), f0 = await page.evaluate(() => window.animationFrames), t0 = Date.now();
    await page.waitForTimeout(seconds * 1000);
    const s1 = await script(), f1 = await page.evaluate(() => window.animationFrames), t1 = Date.now();
    const wall = (t1 - t0) / 1000;
    console.log(`idle page: ${((s1 - s0) / wall * 100).toFixed(3)} % of the main thread in script, ` +
      `${((f1 - f0) / wall).toFixed(2)} animation frames a second, over ${wall.toFixed(0)} s`);
  } finally {
    await session.close();
  }
}

main().catch((err) => {
  console.error(`measure-idle: ${err.message}`);
  process.exit(1);
});
