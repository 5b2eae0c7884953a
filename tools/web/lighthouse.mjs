// Runs Lighthouse (the npm package pinned in tools/web/lighthouse) on the
// built app, served on 127.0.0.1, as a phone: prints the Accessibility and SEO
// scores and every audit below full marks. Started by lighthouse.sh.
import { mkdir, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { startStaticServer } from './static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '../..');
const dist = join(process.env.WEB_BUILD_DIR || join(root, 'build/web'), 'dist');
const report = join(root, 'build/lighthouse');

const require = createRequire(join(here, 'lighthouse/package.json'));
const { default: lighthouse } = await import(pathToFileURL(require.resolve('lighthouse')).href);
const chromeLauncher = await import(pathToFileURL(require.resolve('chrome-launcher')).href);

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    if (dir && existsSync(candidate)) return candidate;
  }
  throw new Error("Chromium not found: install Debian's chromium or set CHROMIUM");
}

const server = await startStaticServer({ root: dist, port: 0 });
const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync',
  '--disable-component-update', '--disable-quic'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const chrome = await chromeLauncher.launch({ chromePath: chromium(), chromeFlags: flags });
try {
  const result = await lighthouse(server.url, {
    port: chrome.port,
    output: 'html',
    onlyCategories: ['accessibility', 'seo'],
    formFactor: 'mobile',
    logLevel: 'error',
  });
  await mkdir(report, { recursive: true });
  await writeFile(join(report, 'report.html'), result.report);
  const { categories, audits } = result.lhr;
  for (const category of Object.values(categories)) {
    console.log(`${category.title}: ${Math.round(category.score * 100)}`);
    for (const ref of category.auditRefs) {
      const audit = audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${audit.id}: ${audit.title}`);
    }
  }
  console.log(`report: ${join(report, 'report.html')}`);
} finally {
  await chrome.kill();
  await server.close();
}
