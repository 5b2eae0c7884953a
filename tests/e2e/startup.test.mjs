// The start of the app as a new player meets it: the logo, the language
// choice, the welcome pages and then the Selection screen; a reload keeps the
// language chosen; the OPTIONS panel switches language while it is open.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openApp } from './support/app.mjs';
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
