// Size: raw and gzip bytes of what the app is made of, with fonts and art
// apart, and of what its first screen needs (the page, its module and the core).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { webBuild } from './common.mjs';

const dist = join(webBuild, 'dist');

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

function measure(paths) {
  let raw = 0, gzip = 0;
  for (const path of paths) {
    const bytes = readFileSync(path);
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzip, count: paths.length };
}

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

try {
  const all = files(dist);
  const groups = {
    wasm: all.filter((p) => p.endsWith('.wasm')),
    js: all.filter((p) => p.endsWith('.mjs') || p.endsWith('.js')),
    page: all.filter((p) => p.endsWith('.html')),
    fonts: all.filter((p) => p.includes('/fonts/')),
    art: all.filter((p) => p.includes('/art/')),
  };
  const listed = new Set(Object.values(groups).flat());
  groups.other = all.filter((p) => !listed.has(p));
  const sizes = Object.fromEntries(Object.entries(groups).map(([name, paths]) => [name, measure(paths)]));
  for (const [name, size] of Object.entries(sizes)) {
    console.log(`size: ${name.padEnd(5)} ${String(size.count).padStart(3)} files  raw ${kb(size.raw).padStart(9)}  gzip ${kb(size.gzip).padStart(9)}`);
  }
  for (const path of groups.page.concat(groups.js, groups.wasm)) {
    const size = measure([path]);
    console.log(`size:   ${relative(dist, path).padEnd(18)}       raw ${kb(size.raw).padStart(9)}  gzip ${kb(size.gzip).padStart(9)}`);
  }
  const first = measure(['index.html', 'app.mjs', 'kotaran.wasm'].map((name) => join(dist, name)));
  console.log(`size: the first screen's page, module and core: gzip ${kb(first.gzip)} (goal <= 300 KB, aim 200 KB)`);
} catch (error) {
  console.log(`size: could not measure: ${error.message}`);
}
