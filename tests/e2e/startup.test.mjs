// The start of the app as a new player meets it: the first screen painted by
// the page before the core runs, the logo, the language choice, the welcome
// pages and then the Selection screen; a reload keeps the language chosen;
// the OPTIONS panel switches language while it is open.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { PHONE, openApp } from './support/app.mjs';
import {
  FADER_GONE,
  INFO_GOES,
  INFO_OPENS,
  LABEL_SHOWN,
  LOADING_SHOWN,
  SCREEN_OPENS,
  WELCOME_PAGE,
} from './support/timeline.mjs';
import { openSelection } from './support/walks.mjs';

const WELCOME_PAGES = 6;

// In a page: the share of pixels that differ clearly between two PNG
// screenshots (base64) of the same size.
async function differingPixels([first, second]) {
  const pixels = async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height).data;
  };
  const [a, b] = await Promise.all([pixels(first), pixels(second)]);
  if (a.length !== b.length) return 1;
  let differ = 0;
  for (let k = 0; k < a.length; k += 4) {
    if (Math.abs(a[k] - b[k]) + Math.abs(a[k + 1] - b[k + 1]) + Math.abs(a[k + 2] - b[k + 2]) > 24) differ++;
  }
  return differ / (a.length / 4);
}

test('before the core runs, the page itself paints the first screen as the core then draws it', async () => {
  const app = await openApp();
  try {
    await app.page.waitForFunction(() => [...document.images].every((image) => image.complete));
    const drawn = await app.page.screenshot();
    const context = await app.browser.newContext({ viewport: PHONE, isMobile: true, hasTouch: true, serviceWorkers: 'block' });
    const page = await context.newPage();
    await page.route('**/kotaran.wasm', (route) => route.abort());
    await page.goto(app.page.url(), { waitUntil: 'load' });
    const painted = await page.screenshot();
    await context.close();
    assert.equal(await app.page.evaluate(() => document.querySelectorAll('#stage .n').length > 0), true);
    const differing = await app.page.evaluate(differingPixels, [painted.toString('base64'), drawn.toString('base64')]);
    assert.ok(differing < 0.01, `${(differing * 100).toFixed(2)} % of the pixels differ`);
  } finally {
    await app.close();
  }
});

test('a first launch walks the logo, Welcome, the BM pages and Selection; a reload keeps BM', async () => {
  const app = await openApp();
  try {
    await app.advanceTo(LOADING_SHOWN + 0.1);
    assert.equal(await app.text('loadingText'), 'LOADING');
    assert.equal(await app.isShown('logoSquare'), false);
    await app.advanceTo(LABEL_SHOWN - 0.3); // the square and the ring are in, the label not yet
    assert.ok(await app.isShown('logoSquare'));
    assert.ok(await app.isShown('logoRing'));
    assert.equal(await app.isShown('logoLabel'), false);
    await app.screenshot('startup-logo');
    await app.advanceTo(SCREEN_OPENS - 0.1); // the wordmark over the faded logo
    assert.ok(await app.isShown('logoFader'));
    assert.equal(await app.isShown('Eng'), false);
    await app.advanceTo(SCREEN_OPENS + 0.1);
    await app.waitFor('Eng');
    assert.ok(await app.isShown('BM'));

    await app.advanceTo(FADER_GONE + 0.05);
    await app.tap('BM');
    await app.advance(WELCOME_PAGE - 0.1);
    assert.equal(await app.isShown('Page0'), false, 'page 0 comes a moment after the choice');
    await app.advance(0.5);
    assert.match(await app.text('Page0'), /SELAMAT DATANG!/);
    await app.screenshot('startup-welcome-bm-0');
    for (let next = 1; next < WELCOME_PAGES; next++) {
      await app.tap(String(next));
      await app.advance(0.6);
      assert.ok(await app.isShown(`Page${next}`), `page ${next}`);
      assert.equal(await app.isShown(`Page${next - 1}`), false);
      if (next === 2) await app.screenshot('startup-welcome-bm-2');
    }
    await app.screenshot('startup-welcome-bm-last');
    await app.tap('FinalScreen');
    await app.advance(1.2);
    await app.waitFor('Classic');

    const stored = await app.page.evaluate(() => localStorage.getItem('kotaran'));
    assert.match(stored, /English\ts\tfalse/);
    assert.doesNotMatch(stored, /Wizard\ts\tFalse/); // the tutorial is still to come
    await app.reload();
    await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
    await app.advanceTo(LOADING_SHOWN + 0.1);
    assert.equal(await app.text('loadingText'), 'MEMUATKAN');
    await app.advanceTo(SCREEN_OPENS + 0.1); // the tutorial is not done yet: Welcome again
    await app.waitFor('BM');
    assert.deepEqual(app.errors, []);
  } finally {
    await app.close();
  }
});

test('the OPTIONS panel shows and switches the language in force', async () => {
  const app = await openSelection('bm');
  try {
    await app.tap('OpenInfo');
    await app.advance(INFO_OPENS + 0.1);
    const picture = () => app.node('languageButtonImg').locator('img').getAttribute('src');
    assert.equal(await app.text('header'), 'PILIHAN');
    assert.match(await picture(), /lang_BM/);
    await app.screenshot('startup-info-bm');

    await app.tap('languageButtonImg');
    await app.advance(0.1);
    assert.equal(await app.text('header'), 'OPTIONS');
    assert.match(await picture(), /lang_Eng/);
    assert.match(await app.text('OpenRules'), /RULES/);
    await app.advance(0.5);
    await app.screenshot('startup-info-eng');

    await app.tap('exitButton');
    const closed = app.now;
    await app.advance(0.5);
    assert.equal(await app.isShown('header'), false);
    await app.advanceTo(closed + INFO_GOES + 0.1);
    await app.tap('OpenInfo'); // the old panel is gone: a new one opens
    await app.advance(INFO_OPENS + 0.1);
    assert.equal(await app.text('header'), 'OPTIONS');
    assert.deepEqual(app.errors, []);
  } finally {
    await app.close();
  }
});
