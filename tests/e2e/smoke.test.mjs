// The shipped app in a phone's browser: it starts, answers a tap, and starts
// again with no network once its service worker has cached it.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { PHONE, openApp } from './support/app.mjs';
import { FADER_GONE } from './support/timeline.mjs';

// Names of the elements a person can see now.
function shownNames(app) {
  return app.page.evaluate(() =>
    [...document.querySelectorAll('#stage .n')]
      .filter((node) => node.checkVisibility() && node.getBoundingClientRect().width > 0)
      .map((node) => node.dataset.name)
      .join(' '),
  );
}

describe('the app', () => {
  let app;
  before(async () => {
    app = await openApp();
  });
  after(() => app.close());

  test('loads and draws its first screen on a stage that fills the phone without scroll bars', async () => {
    await app.advance(1);
    assert.ok((await shownNames(app)).split(' ').length > 2);
    const layout = await app.page.evaluate(() => {
      const r = document.querySelector('#stage > .n').getBoundingClientRect();
      const root = document.scrollingElement;
      return { width: r.width, scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight };
    });
    assert.ok(Math.abs(layout.width - PHONE.width) < 1);
    assert.equal(layout.scrolls, false);
    await app.screenshot('first-screen');
    assert.deepEqual(app.errors, []);
  });

  test('a tap reaches the core and changes the page', async () => {
    await app.advanceTo(FADER_GONE + 0.1);
    await app.waitFor('Eng');
    await app.screenshot('welcome');
    const before = await shownNames(app);
    await app.tap('Eng');
    await app.advance(1);
    assert.notEqual(await shownNames(app), before);
    await app.screenshot('after-tap');
    assert.deepEqual(app.errors, []);
  });

  test('a reload with no network still shows the app', async () => {
    await app.waitOffline();
    await app.goOffline();
    await app.reload();
    await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
    await app.advance(1);
    assert.ok((await shownNames(app)).split(' ').length > 2);
    await app.screenshot('offline');
    assert.deepEqual(app.errors, []);
  });
});
