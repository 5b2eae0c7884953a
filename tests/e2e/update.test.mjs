// The offer of a newer version in the shipped app. The app's host is a copy
// of the build; publishing a version changes what a new build changes: the
// version stamped in the page, the service worker and the version file.
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { openApp, webBuild } from './support/app.mjs';
import { COVER_LIFTS } from './support/timeline.mjs';
import { returningPlayer } from './support/walks.mjs';

async function withHost(body) {
  const root = await mkdtemp(join(tmpdir(), 'kotaran-host-'));
  try {
    await cp(join(webBuild, 'dist'), join(root, 'dist'), { recursive: true });
    await body(join(root, 'dist'), root);
  } finally {
    await rm(root, { recursive: true, force: true });
  }
}

async function edit(file, change) {
  await writeFile(file, change(await readFile(file, 'utf8')));
}

async function publish(dist, version, { newBuild = true } = {}) {
  await writeFile(join(dist, 'version.txt'), `${version}\n`);
  if (!newBuild) return;
  await edit(join(dist, 'index.html'), (page) => page.replace(/(name="app-version" content=")[^"]*/, `$1${version}`));
  await edit(join(dist, 'sw.js'), (worker) =>
    worker.replace(/const VERSION = '[^']*'/, `const VERSION = '${version}'`).replace(/const BUILD = '[^']*'/, "const BUILD = 'next'"),
  );
}

const pageVersion = (app) => app.page.evaluate(() => document.querySelector('meta[name="app-version"]').content);

// One more in the last place: 1.0.0 -> 1.0.1.
function nextVersion(version) {
  const parts = version.split('.').map(Number);
  parts[parts.length - 1] += 1;
  return parts.join('.');
}

// The app's log lines of the page on show, once `line` is among them.
async function linesUntil(app, line) {
  for (let tries = 0; tries < 100 && !app.lines().includes(line); tries++) await new Promise((r) => setTimeout(r, 50));
  return app.lines();
}

// A first run caches the app; the next run finds the host's newer version.
async function openWithNewerVersion(root, dist, language, { newBuild = true, init = null } = {}) {
  const app = await openApp({ root, storage: returningPlayer(language), init });
  await app.waitOffline();
  const own = await pageVersion(app);
  const next = nextVersion(own);
  await publish(dist, next, { newBuild });
  await app.reload();
  await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
  return { app, own, next };
}

describe('the update offer', () => {
  test('"Yes" installs the newer build and the page comes back up on it', async () => {
    await withHost(async (dist, root) => {
      const { app, own, next } = await openWithNewerVersion(root, dist, 'eng');
      try {
        assert.equal(await pageVersion(app), own);
        // The offer comes when the first Selection visit's entrance ends.
        await app.advanceTo(COVER_LIFTS + 0.1);
        await app.waitFor('UpdatePanel');
        assert.equal(await app.text('BlackBar'), 'UPDATE?');
        await app.screenshot('update-offer-en');
        assert.ok(app.lines().includes(`Fetched version: ${next}`));

        const reloaded = app.page.waitForEvent('load', { timeout: 20000 });
        await app.tap('Yes');
        await reloaded;
        await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
        assert.equal(await pageVersion(app), next);
        await app.advance(1);
        const lines = await linesUntil(app, 'Update available? : False');
        const run = lines.slice(lines.lastIndexOf(`Detected version: ${next}`));
        assert.deepEqual(
          run.filter((line) => /version|Update available/.test(line)),
          [`Detected version: ${next}`, `Fetched version: ${next}`, 'Update available? : False'],
        );
        await app.screenshot('update-after-reload');
        assert.deepEqual(app.errors, []);
      } finally {
        await app.close();
      }
    });
  });

  // The shipped settings name no store page to open instead.
  test('where no newer build can be installed, "Ya" closes the offer and opens nothing', async () => {
    // Records the pages opened and the worker's checks for a newer build.
    const recordOpen = () => {
      globalThis.opened = [];
      globalThis.updateChecks = 0;
      window.open = (url) => {
        globalThis.opened.push(url);
        return null;
      };
      const update = ServiceWorkerRegistration.prototype.update;
      ServiceWorkerRegistration.prototype.update = async function checked() {
        try {
          return await update.call(this);
        } finally {
          globalThis.updateChecks++;
        }
      };
    };
    await withHost(async (dist, root) => {
      // Only the version file changed: the worker finds no newer build.
      const { app } = await openWithNewerVersion(root, dist, 'bm', { newBuild: false, init: recordOpen });
      try {
        await app.advanceTo(COVER_LIFTS + 0.1);
        await app.waitFor('UpdatePanel');
        assert.equal(await app.text('BlackBar'), 'KEMASKINI?');
        await app.screenshot('update-offer-bm');
        await app.tap('Yes');
        // Once the check has found nothing newer, the app has heard so.
        await app.page.waitForFunction(() => globalThis.updateChecks > 0);
        await app.advance(1);
        assert.deepEqual(await app.page.evaluate(() => globalThis.opened), []);
        assert.equal(await app.isShown('UpdatePanel'), false);
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  });
});
