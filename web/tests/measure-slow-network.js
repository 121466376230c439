// The game page on a phone's slow network, in headless chromium throttled as DevTools' "Slow 4G"
// preset throttles it (562.5 ms latency, 1.6 Mbit/s down and 750 kbit/s up, each at 90 %) with
// the CPU four times slower, as DevTools' and Lighthouse's mobile profile has it. Each run is a
// fresh phone context: a first visit (nothing cached), a repeat visit once the service worker is
// active, and a reload with the server gone. Prints one line per visit, the median of RUNS runs;
// bench/report calls it:
//   node web/tests/measure-slow-network.js FOLDER [RUNS]
'use strict';
const { start, phonePage } = require('./browser');

const SLOW_4G = {
  offline: false,
  latency: 150 * 3.75,
  downloadThroughput: 1.6 * 1000 * 1000 / 8 * 0.9,
  uploadThroughput: 750 * 1000 / 8 * 0.9,
};
const CPU_SLOWDOWN = 4;

async function run(folder) {
  const session = await start(folder);
  try {
    const { context, page, firstFrame } = await phonePage(session.browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', SLOW_4G);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
    await page.goto(session.url);
    const first = await firstFrame(60000);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    });
    await page.goto(session.url);
    const repeat = await firstFrame(60000);
    await session.stopServer();
    await cdp.send('Network.emulateNetworkConditions', { ...SLOW_4G, offline: true });
    await page.reload();
    const offline = await firstFrame(60000);
    return { first, repeat, offline };
  } finally {
    await session.close();
  }
}

async function main() {
  const [folder, runsArg] = process.argv.slice(2);
  const runs = Math.max(1, Number(runsArg || 3));
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await run(folder));
  for (const [key, label] of [['first', 'first visit'], ['repeat', 'repeat visit'], ['offline', 'offline reload']]) {
    const times = results.map((r) => r[key]).sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`slow 4G ${label}: ${Math.round(median)} ms to first frame, median of ${runs} ` +
      `(sorted: ${times.map((t) => Math.round(t)).join(', ')})`);
  }
}

main().catch((err) => {
  console.error(`measure-slow-network: ${err.message}`);
  process.exit(1);
});
