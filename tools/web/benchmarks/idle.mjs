// Idle: main-thread task time on a screen at rest with one timed call
// pending. The app's own cost is its page's time minus a bare page's (the
// browser's own housekeeping); it is set against the same for a page that
// re-applies the same tree on every animation frame. Each at 1x and 4x CPU
// slowdown, per 30 s of rest measured over IDLE_SECONDS.
import { RATES, RUNS, alternate, bench, firstFrameMark, ms, phonePage, spread } from './common.mjs';

const SECONDS = Number(process.env.IDLE_SECONDS || 6);
const PER = 30 / SECONDS;

async function taskTime(browser, url, rate) {
  const { context, page, cdp } = await phonePage(browser, { rate });
  try {
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(firstFrameMark);
    await page.waitForTimeout(1000);
    await cdp.send('Performance.enable');
    const read = async () =>
      (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const start = await read();
    await page.waitForTimeout(SECONDS * 1000);
    return ((await read()) - start) * 1000 * PER;
  } finally {
    await context.close();
  }
}

const percent = { format: (value) => (100 * value).toFixed(3), unit: ' %' };

await bench('idle', async (browser, server) => {
  for (const rate of RATES) {
    const [app, reference, bare] = await alternate([
      () => taskTime(browser, `${server.url}fixture/?scene=Idle`, rate),
      () => taskTime(browser, `${server.url}fixture/?scene=Idle&loop=repaint`, rate),
      () => taskTime(browser, `${server.url}bench/hello.html`, rate),
    ]);
    const own = app.map((a, i) => a - bare[i]);
    const referenceOwn = reference.map((r, i) => r - bare[i]);
    console.log(`idle: main-thread task time per 30 s at rest, ${rate}x CPU, ${RUNS} runs of ${SECONDS} s alternating (median [quartiles])`);
    console.log(`idle:   app ${spread(app)}  bare page ${spread(bare)}  app's own ${spread(own)}`);
    console.log(`idle:   requestAnimationFrame re-apply ${spread(reference)}, its own ${spread(referenceOwn)}`);
    console.log(`idle:   app's own / re-apply's own ${spread(own.map((o, i) => o / referenceOwn[i]), percent)} (goal <= 0.1 %)`);
  }
});
