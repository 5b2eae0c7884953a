// The screens a returning player goes through on a phone: Selection after its
// entrance, an edition chosen, that edition's intro, then the Game screen with
// the edition's logo and a START value of RM1400. Every edition, in English
// and in BM, with screenshots of each screen.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';

const EDITIONS = ['Classic', 'Grand', 'Pocket', 'Seaside', 'Metro', 'Isle'];

const LANGUAGES = [
  {
    code: 'eng',
    storage: 'Wizard\ts\tFalse\n', // a fresh install speaks English
    disclaimer: 'disclaimerEng',
    otherDisclaimer: 'disclaimerBM',
    collect: 'Collect',
    endGame: 'endgame_Eng',
  },
  {
    code: 'bm',
    storage: 'English\ts\tfalse\nWizard\ts\tFalse\n',
    disclaimer: 'disclaimerBM',
    otherDisclaimer: 'disclaimerEng',
    collect: 'Memungut',
    endGame: 'endgame_BM',
  },
];

// The logo screen switches to Selection at 10.7 s; its first visit keeps the
// entrance's cover up 13.2 s more.
const SELECTION_OPENS = 10.7;
const ENTRANCE = 13.2;
// From a tap to the Game screen: two fades and the longest intro with its tail.
const TO_GAME_LIMIT = 12;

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

async function openSelection(language) {
  const app = await openApp({ storage: { kotaran: language.storage } });
  await app.advance(SELECTION_OPENS + 0.3);
  await app.waitFor('Classic');
  return app;
}

function assertClean(app) {
  assert.deepEqual(app.errors.map(String), [], 'page errors');
  assert.deepEqual(app.lines('warning'), [], 'warning lines');
}

describe('screens from Selection to Game', () => {
  for (const language of LANGUAGES) {
    test(`Selection shows the six editions and the ${language.code} disclaimer once its entrance is over`, async () => {
      const app = await openSelection(language);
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
        assertClean(app);
      } finally {
        await app.close();
      }
    });

    for (const [version, edition] of EDITIONS.entries()) {
      test(`${edition} plays its intro and opens the Game screen (${language.code})`, async () => {
        const app = await openSelection(language);
        try {
          await app.advance(ENTRANCE + 0.2);
          await app.tap(edition);
          await app.normalPlay();
          // The fade lasts 0.5 s; the intro is then well under way 2 s later.
          await app.advance(2.5);
          assert.equal(await app.isShown('animParent'), true, 'the intro is on show');
          assert.equal(await app.isShown('Classic'), false, 'Selection has gone');
          assert.equal(await app.isShown('mainGameParent'), false, 'the intro is not cut short');
          await app.screenshot(`screens-${language.code}-intro-${version}-${edition}`);

          let waited = 2.5;
          while (!(await app.isShown('salaryValue'))) {
            assert.ok(waited < TO_GAME_LIMIT, `no Game screen ${TO_GAME_LIMIT} s after the tap`);
            await app.advance(0.5);
            waited += 0.5;
          }
          await app.advance(1); // the fade over the new screen
          assert.equal(await app.isShown('animParent'), false);
          assert.equal(await app.text('salaryValue'), '1400');
          assert.equal(await app.text('collectText'), language.collect);
          assert.deepEqual(await picture(app, 'playScreenTitle'), { name: `logo_${edition}`, loaded: true });
          assert.deepEqual(await picture(app, 'endGameBtnImg'), { name: language.endGame, loaded: true });
          for (const name of ['colorButtonsParent', 'mortgageButton', 'OpenInfo']) {
            assert.equal(await app.isShown(name), true, `${name} on the Game screen`);
          }
          await app.screenshot(`screens-${language.code}-game-${version}-${edition}`);
          assertClean(app);
        } finally {
          await app.close();
        }
      });
    }
  }
});
