// Shared parts of the web benchmarks: the built pages on a local server,
// Debian's Chromium, CPU slowdown, runs that alternate the app with its
// reference, and a little statistics. Benchmarks print figures and never fail.
//
// On a shared machine a single run says little: every figure is the median
// of RUNS runs (BENCH_RUNS, at least 11) with its spread, the quartiles, and
// each run of the app is followed by a run of its reference, so that a change
// of the machine's load reaches both alike.
import { launchBrowser, webBuild } from '../../../tests/e2e/support/app.mjs';
import { startStaticServer } from '../static-server.mjs';

export { webBuild };

export const RUNS = Math.max(11, Number(process.env.BENCH_RUNS || 11));
// 1: this machine; 4: DevTools' slowdown for a mid-range phone.
export const RATES = [1, 4];

export function median(values) {
  return quantile(values, 0.5);
}

export function quantile(values, q) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  const at = (sorted.length - 1) * q;
  const low = Math.floor(at), high = Math.ceil(at);
  return sorted[low] + (sorted[high] - sorted[low]) * (at - low);
}

// Units: each formats a number and names its unit.
export const ms = { format: (value) => value.toFixed(1), unit: ' ms' };
export const kb = { format: (bytes) => (bytes / 1024).toFixed(1), unit: ' KB' };
export const ratio = { format: (value) => value.toFixed(2), unit: '' };
export const count = { format: (value) => value.toFixed(0), unit: '' };

// "12.3 [11.9-13.1] ms": the median and, in brackets, the quartiles.
export function spread(values, { format, unit } = ms) {
  return `${format(median(values))} [${format(quantile(values, 0.25))}-${format(quantile(values, 0.75))}]${unit}`;
}

// Per-run ratios of the app's figure to its reference's, with their spread.
export function ratios(app, reference) {
  return app.map((value, i) => value / reference[i]);
}

// Runs `body(browser, server)` and prints any failure instead of throwing.
// The server reports every response to `responses` listeners.
export async function bench(name, body) {
  let server = null, browser = null;
  const listeners = new Set();
  try {
    server = await startStaticServer({
      root: webBuild,
      port: 0,
      compress: true,
      onResponse: (response) => {
        for (const listen of listeners) listen(response);
      },
    });
    server.responses = listeners;
    browser = await launchBrowser();
    await body(browser, server);
  } catch (error) {
    console.log(`${name}: could not measure: ${error.message.split('\n')[0]}`);
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) await server.close().catch(() => {});
  }
}

// A fresh phone-sized context and page, its CPU slowed `rate` times. Service
// workers are blocked unless `serviceWorkers` is 'allow'.
export async function phonePage(browser, { rate = 1, serviceWorkers = 'block' } = {}) {
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 },
    hasTouch: true,
    isMobile: true,
    serviceWorkers,
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  return { context, page, cdp };
}

// Runs each of `steps` once per round, RUNS rounds, and returns each step's
// results in order.
export async function alternate(steps) {
  const results = steps.map(() => []);
  for (let run = 0; run < RUNS; run++) {
    for (let k = 0; k < steps.length; k++) results[k].push(await steps[k](run));
  }
  return results;
}

export const firstFrameMark = () => performance.getEntriesByName('kotaran-first-frame').length > 0;
