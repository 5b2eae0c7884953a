// Load: from navigation to the first painted stage, median of 5 cold loads,
// beside a bare emscripten page built with the same flags.
import { bench, median, ms, phonePage } from './common.mjs';

const RUNS = 5;

async function firstPaint(browser, url) {
  const { context, page } = await phonePage(browser);
  await page.goto(url, { waitUntil: 'load' });
  const times = await page.evaluate(async () => {
    while (performance.getEntriesByName('kotaran-first-frame').length === 0) {
      await new Promise((done) => setTimeout(done, 5));
    }
    const paint = await new Promise((done) => {
      new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) done(entry.startTime);
      }).observe({ type: 'paint', buffered: true });
      setTimeout(() => done(NaN), 5000);
    });
    return { applied: performance.getEntriesByName('kotaran-first-frame')[0].startTime, paint };
  });
  await context.close();
  return times;
}

await bench('load', async (browser, server) => {
  const app = [], bare = [];
  for (let i = 0; i < RUNS; i++) {
    app.push(await firstPaint(browser, `${server.url}dist/`));
    bare.push(await firstPaint(browser, `${server.url}bench/hello.html`));
  }
  const appPaint = median(app.map((t) => t.paint)), barePaint = median(bare.map((t) => t.paint));
  const appApplied = median(app.map((t) => t.applied)), bareApplied = median(bare.map((t) => t.applied));
  console.log(`load: first contentful paint, median of ${RUNS}: app ${ms(appPaint)}, bare page ${ms(barePaint)}, ` +
    `ratio ${(appPaint / barePaint).toFixed(2)} (target <= 1.3)`);
  console.log(`load: first stage applied, median of ${RUNS}: app ${ms(appApplied)}, bare page ${ms(bareApplied)}, ` +
    `ratio ${(appApplied / bareApplied).toFixed(2)}`);
});
