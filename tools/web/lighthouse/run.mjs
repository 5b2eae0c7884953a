// Runs Lighthouse's mobile performance audit, with its simulated throttling,
// on the built app served as a host would serve it (gzip), RUNS times, and
// prints each run's score and metrics, which element was the largest paint,
// and the median score. The last full report is written to REPORT.
//
//   node run.mjs DIST REPORT [RUNS]
import { writeFileSync } from 'node:fs';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

import { chromiumPath } from '../../../tests/e2e/support/app.mjs';
import { startStaticServer } from '../static-server.mjs';

const [dist, report, runs = '3'] = process.argv.slice(2);
const METRICS = [
  ['first-contentful-paint', 'FCP'],
  ['largest-contentful-paint', 'LCP'],
  ['speed-index', 'SI'],
  ['total-blocking-time', 'TBT'],
  ['cumulative-layout-shift', 'CLS'],
  ['interactive', 'TTI'],
  ['total-byte-weight', 'bytes'],
];

const server = await startStaticServer({ root: dist, port: 0, compress: true });
const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
// Chromium's sandbox cannot run as root.
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const scores = [];
try {
  for (let run = 1; run <= Number(runs); run++) {
    const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags });
    try {
      const result = await lighthouse(server.url, { port: chrome.port, output: 'json', onlyCategories: ['performance'], logLevel: 'error' });
      const { lhr } = result;
      const score = Math.round(lhr.categories.performance.score * 100);
      scores.push(score);
      const metrics = METRICS.map(([id, name]) => `${name} ${lhr.audits[id].displayValue}`).join(', ');
      console.log(`lighthouse: run ${run}: performance ${score}: ${metrics}`);
      const lcp = lhr.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
      if (lcp) console.log(`lighthouse:   largest paint: ${lcp.nodeLabel || ''} ${lcp.selector || ''} ${lcp.snippet || ''}`);
      writeFileSync(report, result.report);
    } finally {
      await chrome.kill();
    }
  }
  scores.sort((a, b) => a - b);
  console.log(`lighthouse: median performance ${scores[Math.floor(scores.length / 2)]} of ${scores.length} runs (goal >= 95)`);
} finally {
  await server.close();
}
