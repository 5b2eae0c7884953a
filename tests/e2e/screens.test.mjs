// The screens a returning player goes through on a phone: Selection after its
// entrance, an edition chosen, that edition's intro, then the Game screen with
// the edition's logo and a START value of RM1,400. Every edition, in English
// and in BM, with screenshots of each screen.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EDITIONS, ENTRANCE, FADE, INTRO } from './support/timeline.mjs';
import { openSelection, startEdition } from './support/walks.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    disclaimer: 'disclaimerEng',
    otherDisclaimer: 'disclaimerBM',
    collect: 'Collect',
    endGame: 'endgame_Eng',
  },
  {
    code: 'bm',
    disclaimer: 'disclaimerBM',
    otherDisclaimer: 'disclaimerEng',
    collect: 'Memungut',
    endGame: 'endgame_BM',
  },
];

// The picture an image element draws, as its file name without ".svg", and
// whether the browser could load it.
function picture(app, name) {
  return app.node(name).evaluate((node) => {
    const img = node.querySelector(':scope > img');
    if (img) return { name: img.src.replace(/^.*\/|\.svg$/g, ''), loaded: img.complete && img.naturalWidth > 0 };
    const mask = [...node.children].map((child) => child.style.maskImage).find(Boolean) || '';
    return { name: mask.replace(/^.*\/|\.svg.*$/g, ''), loaded: mask !== '' };
  });
}

describe('screens from Selection to Game', () => {
  for (const language of LANGUAGES) {
    test(`Selection shows the six editions and the ${language.code} disclaimer once its entrance is over`, async () => {
      const app = await openSelection(language.code, { duringEntrance: true });
      try {
        assert.equal(await app.isShown('screenCover'), true, 'the entrance keeps its cover up');
        await app.advance(ENTRANCE / 2);
        await app.screenshot(`screens-${language.code}-selection-entrance`);
        await app.advance(ENTRANCE / 2);
        assert.equal(await app.isShown('screenCover'), false, 'the cover is down after the entrance');
        assert.equal(await app.isShown('taglineTextParent'), false, 'the entrance has cleared the screen');
        for (const edition of EDITIONS) assert.equal(await app.isShown(edition), true, `${edition} button`);
        assert.equal(await app.isShown(language.disclaimer), true);
        assert.equal(await app.isShown(language.otherDisclaimer), false);
        await app.screenshot(`screens-${language.code}-selection`);
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    for (const [version, edition] of EDITIONS.entries()) {
      test(`${edition} plays its intro and opens the Game screen (${language.code})`, async () => {
        const app = await openSelection(language.code);
        try {
          const introOpened = await startEdition(app, edition);
          await app.advanceTo(introOpened + 2); // well under way
          assert.equal(await app.isShown('animParent'), true, 'the intro is on show');
          assert.equal(await app.isShown('mainGameParent'), false, 'the intro is not cut short');
          await app.screenshot(`screens-${language.code}-intro-${version}-${edition}`);

          const gameOpens = introOpened + INTRO[edition] + FADE;
          await app.advanceTo(gameOpens - 0.1);
          assert.equal(await app.isShown('salaryValue'), false, 'the intro plays to its end');
          await app.advanceTo(gameOpens + 0.1);
          assert.equal(await app.isShown('salaryValue'), true, 'the Game screen opens after the intro');
          await app.advance(1); // the fade over the new screen
          assert.equal(await app.isShown('animParent'), false);
          assert.equal(await app.text('salaryValue'), '1,400');
          assert.equal(await app.text('collectText'), language.collect);
          assert.deepEqual(await picture(app, 'playScreenTitle'), { name: `logo_${edition}`, loaded: true });
          assert.deepEqual(await picture(app, 'endGameBtnImg'), { name: language.endGame, loaded: true });
          for (const name of ['colorButtonsParent', 'mortgageButton', 'OpenInfo']) {
            assert.equal(await app.isShown(name), true, `${name} on the Game screen`);
          }
          await app.screenshot(`screens-${language.code}-game-${version}-${edition}`);
          app.assertClean();
        } finally {
          await app.close();
        }
      });
    }
  }
});
