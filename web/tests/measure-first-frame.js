// Time from navigation to the first drawn frame of a built page in headless chromium, each load
// in a fresh phone context (nothing cached). Prints one line; scripts/web-measure.sh calls it:
//   node web/tests/measure-first-frame.js FOLDER [RUNS]
'use strict';
const { start, phonePage } = require('./browser');

async function main() {
  const [folder, runsArg] = process.argv.slice(2);
  const runs = Math.max(1, Number(runsArg || 5));
  const session = await start(folder);
  const times = [];
  try {
    for (let i = 0; i < runs; i++) {
      const { context, page, firstFrame } = await phonePage(session.browser);
      await page.goto(session.url);
      times.push(await firstFrame());
      await context.close();
    }
  } finally {
    await session.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const list = times.map((t) => Math.round(t)).join(', ');
  console.log(`time to first frame: ${Math.round(median)} ms median of ${runs} fresh loads ` +
    `in headless chromium (sorted: ${list})`);
}

main().catch((err) => {
  console.error(`measure-first-frame: ${err.message}`);
  process.exit(1);
});
