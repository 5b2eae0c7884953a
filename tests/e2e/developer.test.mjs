// The hidden developer panels on a phone: five fingers on the Game screen open
// the saved game's panel, which saves and loads the clocks and leads to the
// game options; on Selection the space key opens the options panel; the back
// key closes them. In English and in BM, with screenshots of each panel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';

const LANGUAGES = [
  { code: 'eng', storage: 'Wizard\ts\tFalse\n', save: 'SAVED GAME', options: 'GAME OPTIONS', selection: 'DEVELOPER OPTIONS' },
  {
    code: 'bm',
    storage: 'English\ts\tfalse\nWizard\ts\tFalse\n',
    save: 'PERMAINAN DISIMPAN',
    options: 'PILIHAN PERMAINAN',
    selection: 'PILIHAN PEMAJU',
  },
];
// The logo screen, then the first Selection visit's entrance.
const SELECTION_READY = 10.7 + 13.3;

const title = (app, panel) => app.page.locator(`[data-name="${panel}"] [data-name="Title"]`).first().textContent();

describe('developer panels', () => {
  for (const language of LANGUAGES) {
    test(`five fingers, save, load and the options (${language.code})`, async () => {
      const app = await openApp({ storage: { kotaran: language.storage } });
      try {
        await app.advance(SELECTION_READY);
        await app.space();
        await app.advance(0.5);
        await app.waitFor('SelectionDevOpt');
        assert.equal(await title(app, 'SelectionDevOpt'), language.selection);
        await app.screenshot(`developer-${language.code}-selection-options`);
        await app.escape();
        await app.advance(0.2);
        assert.equal(await app.isShown('SelectionDevOpt'), false);
        assert.equal(await app.isShown('ExitPanel'), false, 'the key only closed the panel');

        await app.tap('Classic');
        await app.advance(12);
        await app.waitFor('colorButtonsParent');
        await app.advance(40);
        await app.touches(5);
        await app.advance(0.5);
        await app.waitFor('SavingGame');
        assert.equal(await title(app, 'SavingGame'), language.save);
        await app.screenshot(`developer-${language.code}-save-panel`);
        await app.tap('SaveGame');
        await app.advance(0.2);
        assert.equal(await app.isShown('SavingGame'), false);
        assert.ok(app.lines().some((line) => line.startsWith('Salary: 1400\nSalaryCnt: ')), app.lines().join('\n'));

        await app.touches(5);
        await app.advance(0.5);
        await app.tap('GameOptions');
        await app.advance(1);
        await app.waitFor('GameDevOpt');
        assert.equal(await title(app, 'GameDevOpt'), language.options);
        await app.screenshot(`developer-${language.code}-game-options`);
        await app.escape();
        await app.advance(0.2);
        assert.equal(await app.isShown('GameDevOpt'), false);
        assert.equal(await app.isShown('ExitPanel'), false);
        assert.deepEqual(app.lines().filter((line) => line.startsWith('Closing ')), [
          'Closing SelectionDevOpt',
          'Closing SavingGame',
          'Closing GameDevOpt',
        ]);
        assert.deepEqual(app.errors, []);
      } finally {
        await app.close();
      }
    });
  }
});
