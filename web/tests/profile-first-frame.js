// Where a fresh load of a built page spends its time before the first drawn frame, in headless
// chromium on the phone context: when each of its files arrived, and the main thread's time by
// function (DevTools' sampling profiler, self time, the heaviest first). A page linked with
// --profiling-funcs names its WebAssembly functions; a release page shows them as wasm-function[N].
//   node web/tests/profile-first-frame.js FOLDER [TOP]
'use strict';
const { start, phonePage } = require('./browser');

function selfTimes(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const ms = new Map();
  const deltas = profile.timeDeltas;
  for (let i = 0; i < profile.samples.length; i++) {
    const node = byId.get(profile.samples[i]);
    const f = node.callFrame;
    const name = `${f.functionName || '(anonymous)'} ${f.url ? f.url.split('/').pop() : ''}`.trim();
    ms.set(name, (ms.get(name) || 0) + (deltas[i + 1] || 0) / 1000);
  }
  return [...ms.entries()].sort((a, b) => b[1] - a[1]);
}

async function main() {
  const [folder, topArg] = process.argv.slice(2);
  const top = Number(topArg || 30);
  const session = await start(folder);
  try {
    const { context, page, firstFrame } = await phonePage(session.browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 50 });
    await cdp.send('Profiler.start');
    await page.goto(session.url);
    const first = await firstFrame();
    const { profile } = await cdp.send('Profiler.stop');
    const files = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => ({
      name: r.name.split('/').pop(), start: r.startTime, end: r.responseEnd, bytes: r.encodedBodySize,
    })));
    console.log(`first frame after ${Math.round(first)} ms`);
    for (const f of files) {
      console.log(`  ${f.name.padEnd(36)} ${Math.round(f.start).toString().padStart(5)} .. ${Math.round(f.end)} ms` +
        `  ${f.bytes} bytes`);
    }
    const times = selfTimes(profile);
    const total = times.reduce((s, [, t]) => s + t, 0);
    console.log(`main thread, self time by function (${Math.round(total)} ms sampled):`);
    for (const [name, t] of times.slice(0, top)) console.log(`  ${t.toFixed(1).padStart(7)} ms  ${name}`);
  } finally {
    await session.close();
  }
}

main().catch((err) => {
  console.error(`profile-first-frame: ${err.message}`);
  process.exit(1);
});
