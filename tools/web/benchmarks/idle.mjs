// Idle: main-thread task time over 30 s on a screen at rest with one timed
// call pending, beside a page that re-applies the same tree on every
// animation frame.
import { bench, ms, phonePage } from './common.mjs';

const SECONDS = Number(process.env.IDLE_SECONDS || 30);

async function taskTime(browser, url) {
  const { context, page } = await phonePage(browser);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('kotaran-first-frame').length > 0);
  await page.waitForTimeout(1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const read = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const start = await read();
  await page.waitForTimeout(SECONDS * 1000);
  const spent = (await read()) - start;
  await context.close();
  return spent * 1000;
}

await bench('idle', async (browser, server) => {
  const app = await taskTime(browser, `${server.url}fixture/?scene=Idle`);
  const reference = await taskTime(browser, `${server.url}fixture/?scene=Idle&loop=repaint`);
  const bare = await taskTime(browser, `${server.url}bench/hello.html`);
  console.log(`idle: main-thread task time over ${SECONDS} s: app ${ms(app)}, requestAnimationFrame reference ` +
    `${ms(reference)}, ratio ${((100 * app) / reference).toFixed(3)} % (target <= 0.1 %); ` +
    `a bare page with no timers ${ms(bare)}`);
});
