// The hidden developer panels on a phone: five fingers on the Game screen open
// the saved game's panel, which saves and loads the clocks and leads to the
// game options; on Selection the space key opens the options panel; the back
// key closes them. In English and in BM, with screenshots of each panel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openSelection, playEdition } from './support/walks.mjs';

const LANGUAGES = [
  { code: 'eng', save: 'SAVED GAME', options: 'GAME OPTIONS', selection: 'DEVELOPER OPTIONS' },
  {
    code: 'bm',
    save: 'PERMAINAN DISIMPAN',
    options: 'PILIHAN PERMAINAN',
    selection: 'PILIHAN PEMAJU',
  },
];
// Opens a panel (`open` is the gesture or the tap), checks its title and
// takes its picture.
async function openPanel(app, open, panel, expectedTitle, shot) {
  await open();
  await app.advance(0.5);
  await app.waitFor(panel);
  const title = await app.page.locator(`[data-name="${panel}"] [data-name="Title"]`).first().textContent();
  assert.equal(title, expectedTitle);
  await app.screenshot(shot);
}

// Closes the panel on show with the back key; the key opens nothing else.
async function closeWithBack(app, panel) {
  await app.escape();
  await app.advance(0.2);
  assert.equal(await app.isShown(panel), false);
  assert.equal(await app.isShown('ExitPanel'), false, 'the key only closed the panel');
}

describe('developer panels', () => {
  for (const language of LANGUAGES) {
    test(`five fingers, the save and the options (${language.code})`, async () => {
      const app = await openSelection(language.code);
      try {
        const shot = (name) => `developer-${language.code}-${name}`;
        await openPanel(app, () => app.space(), 'SelectionDevOpt', language.selection, shot('selection-options'));
        await closeWithBack(app, 'SelectionDevOpt');

        await playEdition(app, 'Classic');
        assert.ok(await app.isShown('colorButtonsParent'));
        await app.advance(40);
        await openPanel(app, () => app.touches(5), 'SavingGame', language.save, shot('save-panel'));
        await app.tap('SaveGame');
        await app.advance(0.2);
        assert.equal(await app.isShown('SavingGame'), false);
        assert.ok(app.lines().some((line) => line.startsWith('Salary: 1400\nSalaryCnt: ')), app.lines().join('\n'));

        await app.touches(5);
        await openPanel(app, () => app.tap('GameOptions'), 'GameDevOpt', language.options, shot('game-options'));
        await closeWithBack(app, 'GameDevOpt');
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
