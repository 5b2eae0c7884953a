// Animated frame: the time of each frame's wasm step and DOM apply while 200
// and 1,000 elements move on every frame, and the frames the browser manages
// a second, at 1x and 4x CPU slowdown; beside a page that makes the same
// changes straight from JavaScript.
import { RATES, RUNS, alternate, bench, count, firstFrameMark, phonePage, quantile, spread } from './common.mjs';

const COUNTS = [200, 1000];
const SECONDS = Number(process.env.FRAME_SECONDS || 1.5);

async function frames(browser, url, rate) {
  const { context, page } = await phonePage(browser, { rate });
  try {
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(firstFrameMark);
    await page.waitForTimeout(300);
    await page.evaluate(() => {
      globalThis.kotaranProfile.step.length = 0;
      globalThis.kotaranProfile.apply.length = 0;
    });
    await page.waitForTimeout(SECONDS * 1000);
    const { step, apply } = await page.evaluate(() => globalThis.kotaranProfile);
    const total = step.map((s, i) => s + apply[i]);
    return {
      p95: quantile(total, 0.95),
      median: quantile(total, 0.5),
      stepP95: quantile(step, 0.95),
      applyP95: quantile(apply, 0.95),
      fps: total.length / SECONDS,
    };
  } finally {
    await context.close();
  }
}

await bench('frame', async (browser, server) => {
  for (const rate of RATES) {
    for (const n of COUNTS) {
      const [app, plain] = await alternate([
        () => frames(browser, `${server.url}fixture/?scene=Animated&count=${n}&profile=1`, rate),
        () => frames(browser, `${server.url}bench/movers.html?count=${n}`, rate),
      ]);
      const goal = n === 200 && rate === 4 ? ' (goal p95 <= 2 ms)' : '';
      console.log(`frame: ${n} elements moving, ${rate}x CPU, ${RUNS} runs of ${SECONDS} s alternating (median [quartiles])`);
      console.log(`frame:   wasm step + apply  p95 ${spread(app.map((r) => r.p95))}  median ${spread(app.map((r) => r.median))}` +
        `  frames/s ${spread(app.map((r) => r.fps), count)}${goal}`);
      console.log(`frame:     of which p95 wasm step ${spread(app.map((r) => r.stepP95))}, DOM apply ${spread(app.map((r) => r.applyP95))}`);
      console.log(`frame:   plain JS writes    p95 ${spread(plain.map((r) => r.p95))}  median ${spread(plain.map((r) => r.median))}` +
        `  frames/s ${spread(plain.map((r) => r.fps), count)}`);
    }
  }
});
