// The phone's back key, as Escape and as the browser's back gesture: on Game
// it asks "EXIT TO MENU?" and its "Yes" returns to Selection; on Selection,
// once the entrance is over, it asks "QUIT?" and its "Yes" closes the app.
// In English and in BM, with screenshots of both panels.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';
import { COVER_LIFTS, EXIT_PANEL_GOES, EXIT_PANEL_OPENS, FADER_GONE, FADE, MODE_OPENS } from './support/timeline.mjs';
import { chooseCount, openGame, openModeSelection, openSelection, returningPlayer } from './support/walks.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    quit: 'QUIT?',
    exitToMenu: 'EXIT TO MENU?',
    yes: 'YES',
    no: 'NO',
  },
  {
    code: 'bm',
    quit: 'KELUAR?',
    exitToMenu: 'KELUAR KE MENU?',
    yes: 'YA',
    no: 'TIDAK',
  },
];

const BACK_KEYS = [
  { how: 'Escape', press: (app) => app.escape() },
  { how: 'the back gesture', press: (app) => app.back() },
];

// Chromium's own notice when a page that it did not open asks to close.
const REFUSED_CLOSE = 'Scripts may close only the windows that were opened by them.';

const panelCount = (app) => app.page.locator('[data-name="BlackBar"]').count();

// Presses back and waits for the exit panel; checks its question and answers.
async function askWith(app, key, question, language) {
  await key.press(app);
  await app.advance(EXIT_PANEL_OPENS + 0.1);
  await app.waitFor('BlackBar');
  assert.equal(await app.text('BlackBar'), question, `question after ${key.how}`);
  assert.deepEqual([await app.text('Yes'), await app.text('No')], [language.yes, language.no]);
  assert.equal(await app.isShown('screenCover'), true, 'the cover blocks the screen below the panel');
}

async function answerNo(app) {
  await app.tap('No');
  await app.advance(0.1);
  assert.equal(await panelCount(app), 1, 'the panel fades out before it goes');
  await app.advance(EXIT_PANEL_GOES);
  assert.equal(await panelCount(app), 0, 'the panel has gone');
  assert.equal(await app.isShown('screenCover'), false, 'the cover is down again');
}

// Once the app has quit, the window has closed, or the page shows its closed
// screen, whose button starts the app again.
async function assertQuit(app, shot) {
  if (app.page.isClosed()) return;
  const state = await app.page.evaluate(() => {
    const shown = (el) => el !== null && el.checkVisibility();
    const closed = document.getElementById('closed');
    return {
      stage: shown(document.getElementById('stage')),
      closed: shown(closed),
      message: shown(closed) && closed.textContent.trim() !== '',
    };
  });
  assert.deepEqual(state, { stage: false, closed: true, message: true }, 'the closed screen');
  await app.screenshot(shot);
  app.assertClean({ allow: [REFUSED_CLOSE] });
  await app.page.locator('#restart').click();
  await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
  await app.advance(1);
  await app.waitFor('LoadingScreen');
}

describe('back key', () => {
  for (const language of LANGUAGES) {
    test(`does nothing on Selection while the entrance's cover is up (${language.code})`, async () => {
      const app = await openApp({ storage: returningPlayer(language.code) });
      try {
        for (const at of [FADER_GONE + 0.1, COVER_LIFTS - 0.3]) {
          await app.advanceTo(at);
          await app.waitFor('Classic');
          for (const key of BACK_KEYS) {
            await key.press(app);
            await app.advance(0.1);
          }
          assert.equal(await panelCount(app), 0, `no panel ${at.toFixed(1)} s after launch`);
        }
        await app.advanceTo(COVER_LIFTS + 0.5); // past the cover: the presses are not kept for later
        assert.equal(await app.isShown('screenCover'), false);
        assert.equal(await panelCount(app), 0, 'no panel once the cover has lifted');
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    test(`on Game asks "${language.exitToMenu}"; No stays, Yes returns to Selection (${language.code})`, async () => {
      const app = await openGame('Classic', language.code);
      try {
        await askWith(app, BACK_KEYS[0], language.exitToMenu, language);
        await app.screenshot(`backkey-${language.code}-game-panel`);
        // A second back opens no second panel: it closes this one, as No does.
        await BACK_KEYS[0].press(app);
        await app.advance(0.1);
        assert.equal(await panelCount(app), 1, 'the panel fades out before it goes');
        await app.advance(EXIT_PANEL_GOES);
        assert.equal(await panelCount(app), 0, 'the panel has gone');
        assert.equal(await app.isShown('salaryValue'), true, 'still on Game');
        await askWith(app, BACK_KEYS[0], language.exitToMenu, language);
        await answerNo(app);
        assert.equal(await app.isShown('salaryValue'), true, 'still on Game');

        await askWith(app, BACK_KEYS[1], language.exitToMenu, language);
        await app.tap('Yes');
        await app.advance(FADE + FADE + 0.1); // fade out, switch, fade in
        await app.waitFor('Classic');
        assert.equal(await app.isShown('salaryValue'), false, 'Game has gone');
        assert.equal(await panelCount(app), 0);
        // A second visit has no entrance: the editions answer at once.
        assert.equal(await app.isShown('screenCover'), false);
        await app.screenshot(`backkey-${language.code}-selection-again`);
        const tapped = app.now;
        await openModeSelection(app, 'Grand');
        assert.ok(app.now - tapped < MODE_OPENS + 0.3, 'an edition chosen at once opens the mode selection');
        await chooseCount(app, 2);
        await app.tap('NormalPlay');
        await app.advance(FADE + 0.1);
        assert.equal(await app.isShown('animParent'), true, 'then its intro plays');
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    test(`on Selection asks "${language.quit}"; No stays, Yes quits (${language.code})`, async () => {
      const app = await openSelection(language.code);
      try {
        await askWith(app, BACK_KEYS[1], language.quit, language);
        await answerNo(app);
        assert.equal(await app.isShown('Classic'), true, 'still on Selection');

        await askWith(app, BACK_KEYS[0], language.quit, language);
        await app.screenshot(`backkey-${language.code}-selection-panel`);
        // By mouse: a touch here meets the fault that the test below keeps.
        await app.tap('Yes', { by: 'mouse' });
        await app.advance(1);
        await assertQuit(app, `backkey-${language.code}-closed`);
      } finally {
        await app.close();
      }
    });
  }

  // The browser follows a touch with a click where the finger was, which must
  // not reach the closed screen that the tap itself brought up.
  test('a touch on Yes quits and leaves the app closed', async () => {
    const app = await openSelection(LANGUAGES[0].code);
    try {
      await askWith(app, BACK_KEYS[0], LANGUAGES[0].quit, LANGUAGES[0]);
      await app.tap('Yes');
      await app.advance(1);
      await assertQuit(app, 'backkey-eng-closed-by-touch');
    } finally {
      await app.close();
    }
  });
});
