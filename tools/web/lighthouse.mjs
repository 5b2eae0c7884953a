// Runs Lighthouse (the npm package pinned in tools/web/lighthouse) on the
// built app, served on 127.0.0.1 with gzip as a host serves it, as a phone
// with Lighthouse's simulated throttling, RUNS times (default 3): prints each
// run's Performance score and metrics and the median score, then the
// Accessibility and SEO scores and every audit below full marks (of the last
// run), whose report goes to build/lighthouse/report.html. Started by
// lighthouse.sh.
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
const runs = Math.max(1, Number(process.env.RUNS || 3));
const METRICS = [
  ['first-contentful-paint', 'FCP'],
  ['largest-contentful-paint', 'LCP'],
  ['speed-index', 'SI'],
  ['total-blocking-time', 'TBT'],
  ['cumulative-layout-shift', 'CLS'],
  ['interactive', 'TTI'],
];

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

const server = await startStaticServer({ root: dist, port: 0, compress: true });
const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync',
  '--disable-component-update', '--disable-quic'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const scores = [];
let last = null;
try {
  for (let run = 1; run <= runs; run++) {
    // A fresh browser each run: a first visit, nothing cached.
    const chrome = await chromeLauncher.launch({ chromePath: chromium(), chromeFlags: flags });
    try {
      last = await lighthouse(server.url, {
        port: chrome.port,
        output: 'html',
        onlyCategories: ['performance', 'accessibility', 'seo'],
        formFactor: 'mobile',
        logLevel: 'error',
      });
    } finally {
      await chrome.kill();
    }
    const { categories, audits } = last.lhr;
    const score = Math.round(categories.performance.score * 100);
    scores.push(score);
    const metrics = METRICS.map(([id, name]) => `${name} ${audits[id].displayValue}`).join(', ');
    console.log(`Performance, run ${run}: ${score} (${metrics}, ${audits['total-byte-weight'].displayValue})`);
    const element = audits['largest-contentful-paint-element'];
    const largest = element?.details?.items?.[0]?.items?.[0]?.node;
    if (largest) console.log(`  largest paint: ${largest.nodeLabel} (${largest.snippet})`);
    else if (element?.errorMessage) console.log(`  largest paint: not named by Lighthouse (${element.errorMessage.split('\n')[0]}); the load benchmark names it`);
  }
  scores.sort((a, b) => a - b);
  console.log(`Performance: median ${scores[Math.floor(scores.length / 2)]} of ${runs} runs`);
  await mkdir(report, { recursive: true });
  await writeFile(join(report, 'report.html'), last.report);
  const { categories, audits } = last.lhr;
  for (const category of [categories.accessibility, categories.seo]) {
    console.log(`${category.title}: ${Math.round(category.score * 100)}`);
    for (const ref of category.auditRefs) {
      const audit = audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${audit.id}: ${audit.title}`);
    }
  }
  console.log(`report: ${join(report, 'report.html')}`);
} finally {
  await server.close();
}
