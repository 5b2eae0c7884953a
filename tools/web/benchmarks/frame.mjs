// Animated frame: time per frame in the wasm step and the DOM apply while 50
// elements animate.
import { bench, median, ms, phonePage, quantile } from './common.mjs';

const SECONDS = 5;

await bench('frame', async (browser, server) => {
  const { context, page } = await phonePage(browser);
  await page.goto(`${server.url}fixture/?scene=Animated&profile=1`, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('kotaran-first-frame').length > 0);
  await page.waitForTimeout(500);
  await page.evaluate(() => {
    globalThis.kotaranProfile.step.length = 0;
    globalThis.kotaranProfile.apply.length = 0;
  });
  await page.waitForTimeout(SECONDS * 1000);
  const { step, apply } = await page.evaluate(() => globalThis.kotaranProfile);
  await context.close();
  const total = step.map((s, i) => s + apply[i]);
  const line = (name, values) =>
    `frame: ${name.padEnd(12)} median ${ms(median(values))}  p95 ${ms(quantile(values, 0.95))}`;
  console.log(`frame: ${step.length} frames in ${SECONDS} s with 50 elements animating`);
  console.log(line('wasm step', step));
  console.log(line('DOM apply', apply));
  console.log(`${line('step + apply', total)} (target p95 < 2 ms)`);
});
