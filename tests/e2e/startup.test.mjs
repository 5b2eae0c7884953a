// The start of the app as a new player meets it: the logo, the language
// choice, the welcome pages and then the Selection screen; a reload keeps the
// language chosen; the OPTIONS panel switches language while it is open.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openApp } from './support/app.mjs';

const WELCOME_PAGES = 6;

test('a first launch walks the logo, Welcome, the BM pages and Selection; a reload keeps BM', async () => {
  const app = await openApp();
  try {
    await app.advance(0.6);
    assert.equal(await app.text('loadingText'), 'LOADING');
    assert.equal(await app.isShown('logoSquare'), false);
    await app.advance(2.8); // the square and the ring are in, the label not yet
    assert.ok(await app.isShown('logoSquare'));
    assert.ok(await app.isShown('logoRing'));
    assert.equal(await app.isShown('logoLabel'), false);
    await app.screenshot('startup-logo');
    await app.advance(5.0); // 8.4 s: the wordmark over the faded logo
    assert.ok(await app.isShown('logoFader'));
    assert.equal(await app.isShown('Eng'), false);
    await app.advance(2.6); // past 10.7 s
    await app.waitFor('Eng');
    assert.ok(await app.isShown('BM'));

    await app.tap('BM');
    await app.advance(0.8); // page 0 comes 0.3 s after the choice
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
    await app.advance(0.6);
    assert.equal(await app.text('loadingText'), 'MEMUATKAN');
    await app.advance(10.5); // the tutorial is not done yet: Welcome again
    await app.waitFor('BM');
    assert.deepEqual(app.errors, []);
  } finally {
    await app.close();
  }
});

test('the OPTIONS panel shows and switches the language in force', async () => {
  const app = await openApp({ storage: { kotaran: 'English\ts\tfalse\nWizard\ts\tFalse\n' } });
  try {
    await app.advance(11);
    await app.waitFor('Classic');
    await app.advance(14); // the first Selection visit's entrance
    await app.tap('OpenInfo');
    await app.advance(0.6);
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
    await app.advance(0.5);
    assert.equal(await app.isShown('header'), false);
    await app.advance(0.7);
    await app.tap('OpenInfo'); // the old panel is gone: a new one opens
    await app.advance(0.6);
    assert.equal(await app.text('header'), 'OPTIONS');
    assert.deepEqual(app.errors, []);
  } finally {
    await app.close();
  }
});
