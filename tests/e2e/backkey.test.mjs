// The phone's back key, as Escape and as the browser's back gesture: on Game
// it asks "EXIT TO MENU?" and its "Yes" returns to Selection; on Selection,
// once the entrance is over, it asks "QUIT?" and its "Yes" closes the app.
// In English and in BM, with screenshots of both panels.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    storage: 'Wizard\ts\tFalse\n',
    quit: 'QUIT?',
    exitToMenu: 'EXIT TO MENU?',
    yes: 'YES',
    no: 'NO',
  },
  {
    code: 'bm',
    storage: 'English\ts\tfalse\nWizard\ts\tFalse\n',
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

// The logo screen switches to Selection at 10.7 s; its first visit keeps the
// entrance's cover up until 23.9 s.
const SELECTION_OPENS = 10.7;
const COVER_LIFTS = SELECTION_OPENS + 13.2;
// The exit panel fades out and is gone 0.5 s after an answer.
const PANEL_GOES = 0.6;

// Chromium's own notice when a page that it did not open asks to close.
const REFUSED_CLOSE = 'Scripts may close only the windows that were opened by them.';

const panelCount = (app) => app.page.locator('[data-name="BlackBar"]').count();

async function openSelection(language) {
  const app = await openApp({ storage: { kotaran: language.storage } });
  await app.advance(COVER_LIFTS + 0.3);
  await app.waitFor('Classic');
  return app;
}

async function openGame(language) {
  const app = await openSelection(language);
  await app.tap('Classic');
  await app.normalPlay();
  await app.advance(8);
  await app.waitFor('salaryValue');
  return app;
}

// Presses back and waits for the exit panel; checks its question and answers.
async function askWith(app, key, question, language) {
  await key.press(app);
  await app.advance(0.4); // the panel's opening
  await app.waitFor('BlackBar');
  assert.equal(await app.text('BlackBar'), question, `question after ${key.how}`);
  assert.deepEqual([await app.text('Yes'), await app.text('No')], [language.yes, language.no]);
  assert.equal(await app.isShown('screenCover'), true, 'the cover blocks the screen below the panel');
}

async function answerNo(app) {
  await app.tap('No');
  await app.advance(0.1);
  assert.equal(await panelCount(app), 1, 'the panel fades out before it goes');
  await app.advance(PANEL_GOES - 0.1);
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
  assertClean(app, { quit: true });
  await app.page.locator('#restart').click();
  await app.page.waitForFunction(() => document.querySelector('#stage .n') !== null);
  await app.advance(1);
  await app.waitFor('LoadingScreen');
}

function assertClean(app, { quit = false } = {}) {
  assert.deepEqual(app.errors.map(String), [], 'page errors');
  const warnings = app.lines('warning').filter((line) => !(quit && line === REFUSED_CLOSE));
  assert.deepEqual(warnings, [], 'warning lines');
}

describe('back key', () => {
  for (const language of LANGUAGES) {
    test(`does nothing on Selection while the entrance's cover is up (${language.code})`, async () => {
      const app = await openApp({ storage: { kotaran: language.storage } });
      try {
        let now = 0;
        // The page's clock also runs on in real time between steps: stay clear
        // of the moment the cover lifts.
        for (const at of [SELECTION_OPENS + 0.3, COVER_LIFTS - 1]) {
          await app.advance(at - now);
          now = at;
          await app.waitFor('Classic');
          for (const key of BACK_KEYS) {
            await key.press(app);
            await app.advance(0.1);
            now += 0.1;
          }
          assert.equal(await panelCount(app), 0, `no panel ${at.toFixed(1)} s after launch`);
        }
        await app.advance(1); // past the cover: the presses are not kept for later
        assert.equal(await app.isShown('screenCover'), false);
        assert.equal(await panelCount(app), 0, 'no panel once the cover has lifted');
        assertClean(app);
      } finally {
        await app.close();
      }
    });

    test(`on Game asks "${language.exitToMenu}"; No stays, Yes returns to Selection (${language.code})`, async () => {
      const app = await openGame(language);
      try {
        await askWith(app, BACK_KEYS[0], language.exitToMenu, language);
        await app.screenshot(`backkey-${language.code}-game-panel`);
        await BACK_KEYS[0].press(app);
        await app.advance(0.4);
        assert.equal(await panelCount(app), 1, 'a second back opens no second panel');
        await answerNo(app);
        assert.equal(await app.isShown('salaryValue'), true, 'still on Game');

        await askWith(app, BACK_KEYS[1], language.exitToMenu, language);
        await app.tap('Yes');
        await app.advance(1.2); // fade out, switch, fade in
        await app.waitFor('Classic');
        assert.equal(await app.isShown('salaryValue'), false, 'Game has gone');
        assert.equal(await panelCount(app), 0);
        // A second visit has no entrance: the editions answer at once.
        assert.equal(await app.isShown('screenCover'), false);
        await app.screenshot(`backkey-${language.code}-selection-again`);
        await app.tap('Grand');
        await app.advance(0.6);
        assert.equal(await app.isShown('selectPlayerText'), true, 'an edition chosen at once opens the mode selection');
        await app.normalPlay();
        await app.advance(1);
        assert.equal(await app.isShown('animParent'), true, 'then its intro plays');
        assertClean(app);
      } finally {
        await app.close();
      }
    });

    test(`on Selection asks "${language.quit}"; No stays, Yes quits (${language.code})`, async () => {
      const app = await openSelection(language);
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
    const app = await openSelection(LANGUAGES[0]);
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
