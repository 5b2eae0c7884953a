// Load: from navigation to the first applied stage and to the first
// contentful paint, on a first visit and on a warm one (the service worker in
// control), and the bytes a first visit moves before its first paint; each at
// 1x and 4x CPU slowdown, beside a bare emscripten page built with the same
// flags.
import { RATES, RUNS, alternate, bench, count, kb, phonePage, ratio, ratios, spread } from './common.mjs';

// In the page, from before its own scripts: once the stage is applied and
// the first contentful paint is known, logs the times from navigation (and
// when the page's own request went out) on the console. Nothing reaches into
// the page while it starts, so the measure does not slow what it measures.
const REPORT = 'load-benchmark:';
function reportTimes(prefix) {
  const times = {};
  const done = () => {
    if (times.applied === undefined || times.paint === undefined) return;
    times.requestStart = performance.getEntriesByType('navigation')[0].requestStart;
    console.log(prefix + JSON.stringify(times));
  };
  new PerformanceObserver((list) => {
    const entry = list.getEntriesByName('kotaran-first-frame')[0];
    if (entry && times.applied === undefined) { times.applied = entry.startTime; done(); }
  }).observe({ type: 'mark', buffered: true });
  new PerformanceObserver((list) => {
    const entry = list.getEntriesByName('first-contentful-paint')[0];
    if (entry && times.paint === undefined) { times.paint = entry.startTime; done(); }
  }).observe({ type: 'paint', buffered: true });
}

// Navigates `page` (or reloads it) and returns the times it reports.
async function paintTimes(page, go) {
  const reported = page.waitForEvent('console', { predicate: (message) => message.text().startsWith(REPORT), timeout: 20000 });
  await go();
  return JSON.parse((await reported).text().slice(REPORT.length));
}

// What the server sent for requests that came before the first paint: the
// page's own request came `requestStart` ms after navigation.
function beforePaint(responses, times) {
  if (responses.length === 0) return { bytes: NaN, requests: NaN };
  const paintAt = responses[0].start - times.requestStart + times.paint;
  const early = responses.filter((r) => r.start <= paintAt);
  return { bytes: early.reduce((sum, r) => sum + r.bytes, 0), requests: early.length };
}

async function firstVisit(browser, server, url, rate) {
  const { context, page } = await phonePage(browser, { rate, serviceWorkers: 'allow' });
  const responses = [];
  const listen = (response) => responses.push(response);
  server.responses.add(listen);
  try {
    await page.addInitScript(reportTimes, REPORT);
    const times = await paintTimes(page, () => page.goto(url, { waitUntil: 'load' }));
    return { ...times, ...beforePaint(responses, times) };
  } finally {
    server.responses.delete(listen);
    await context.close();
  }
}

// A page that has been visited once: for the app, once its service worker
// controls it. Each call of `load()` reloads it and measures.
async function visitedPage(browser, url, rate) {
  const { context, page } = await phonePage(browser, { rate, serviceWorkers: 'allow' });
  await page.addInitScript(reportTimes, REPORT);
  await paintTimes(page, () => page.goto(url, { waitUntil: 'load' }));
  await page.evaluate(async () => {
    if (!('serviceWorker' in navigator) || !(await navigator.serviceWorker.getRegistration())) return;
    await navigator.serviceWorker.ready;
    if (navigator.serviceWorker.controller) return;
    await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
  });
  return {
    async load() {
      return paintTimes(page, () => page.reload({ waitUntil: 'load' }));
    },
    close: () => context.close(),
  };
}

// The largest paints of the first `seconds` of a first visit, as the browser
// reports them (each larger than the one before): the element (by name) and
// when, from navigation.
async function largestPaints(browser, url, rate, seconds) {
  const { context, page } = await phonePage(browser, { rate, serviceWorkers: 'allow' });
  try {
    await page.addInitScript(() => {
      globalThis.largestPaints = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          const node = entry.element?.closest('[data-name]');
          globalThis.largestPaints.push({ name: node ? node.dataset.name : entry.element?.tagName ?? '?', at: entry.startTime, size: entry.size });
        }
      }).observe({ type: 'largest-contentful-paint', buffered: true });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForTimeout(seconds * 1000);
    return await page.evaluate(() => globalThis.largestPaints);
  } finally {
    await context.close();
  }
}

function report(label, app, bare, goal) {
  console.log(`load:   ${label.padEnd(22)} app ${spread(app)}  bare ${spread(bare)}  ratio ${spread(ratios(app, bare), ratio)}${goal}`);
}

await bench('load', async (browser, server) => {
  const appUrl = `${server.url}dist/`, bareUrl = `${server.url}bench/hello.html`;
  for (const rate of RATES) {
    const [app, bare] = await alternate([
      () => firstVisit(browser, server, appUrl, rate),
      () => firstVisit(browser, server, bareUrl, rate),
    ]);
    console.log(`load: first visit, ${rate}x CPU, ${RUNS} runs alternating with the bare page (median [quartiles])`);
    report('first stage applied', app.map((t) => t.applied), bare.map((t) => t.applied), ' (goal <= 1.3, aim 1.1)');
    report('first contentful paint', app.map((t) => t.paint), bare.map((t) => t.paint), ' (goal <= 1.3, aim 1.1)');
    const paints = await largestPaints(browser, appUrl, rate, 6);
    console.log(`load:   largest paints in the first 6 s: ` +
      paints.map((p) => `${p.name} at ${p.at.toFixed(0)} ms (${(p.size / 1000).toFixed(0)}k px)`).join(', then '));
    const requests = (runs) => spread(runs.map((t) => t.requests), count);
    console.log(`load:   ${'before first paint'.padEnd(22)} app ${spread(app.map((t) => t.bytes), kb)} in ${requests(app)} requests` +
      `  bare ${spread(bare.map((t) => t.bytes), kb)} in ${requests(bare)} (goal <= 300 KB, aim 200 KB)`);

    const appPage = await visitedPage(browser, appUrl, rate);
    const barePage = await visitedPage(browser, bareUrl, rate);
    try {
      const [warmApp, warmBare] = await alternate([() => appPage.load(), () => barePage.load()]);
      console.log(`load: warm visit (the app's service worker in control), ${rate}x CPU, ${RUNS} runs alternating`);
      report('first stage applied', warmApp.map((t) => t.applied), warmBare.map((t) => t.applied), '');
      report('first contentful paint', warmApp.map((t) => t.paint), warmBare.map((t) => t.paint), '');
    } finally {
      await appPage.close();
      await barePage.close();
    }
  }
});
