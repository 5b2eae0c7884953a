// Shared parts of the web benchmarks: the built pages on a local server,
// Debian's Chromium, and a little statistics. Benchmarks print figures and
// never fail.
import { launchBrowser, webBuild } from '../../../tests/e2e/support/app.mjs';
import { startStaticServer } from '../static-server.mjs';

export { webBuild };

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

export const ms = (value) => `${value.toFixed(2)} ms`;

// Runs `body(browser, server)` and prints any failure instead of throwing.
export async function bench(name, body) {
  let server = null, browser = null;
  try {
    server = await startStaticServer({ root: webBuild, port: 0 });
    browser = await launchBrowser();
    await body(browser, server);
  } catch (error) {
    console.log(`${name}: could not measure: ${error.message.split('\n')[0]}`);
  } finally {
    if (browser) await browser.close().catch(() => {});
    if (server) await server.close().catch(() => {});
  }
}

export async function phonePage(browser) {
  const context = await browser.newContext({
    viewport: { width: 412, height: 915 },
    hasTouch: true,
    isMobile: true,
    serviceWorkers: 'block',
  });
  return { context, page: await context.newPage() };
}
