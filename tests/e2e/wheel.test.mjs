// The colour wheel on a phone: every edition's ten buttons open their
// title-deed panels and close again, in English and in BM, with screenshots of
// the wheel, a news screen, a face and every kind of panel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EDITIONS } from './support/timeline.mjs';
import { openGame, tapSegment } from './support/walks.mjs';

const SPECIAL = ['Plantations', 'Industries', 'Plantations', 'Parks', 'TransportHub', 'EntryPoint'];
const PANELS = ['TwoLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'TwoLand', 'Utility'];

// Which kinds of panel already have their screenshot, per language.
const shot = new Set();

for (const lang of ['Eng', 'BM']) {
  describe(`the colour wheel in ${lang}`, () => {
    EDITIONS.forEach((edition, v) => {
      test(`${edition}: each of the ten buttons opens its panel and closes it`, async () => {
        const app = await openGame(edition, lang.toLowerCase());
        try {
          assert.ok(await app.isShown('colorButtonsParent'), 'the wheel on the Game screen');
          await app.advance(1.5);
          if (v === 0) await app.screenshot(`wheel-${lang}`);
          for (let k = 0; k < 10; k++) {
            const kind = k < 9 ? PANELS[k] : SPECIAL[v];
            await tapSegment(app, k);
            await app.advance(1.5);
            if (v === 0 && k === 0) await app.screenshot(`wheel-news-${lang}`);
            await app.advance(2.5);
            if (v === 0 && k === 0) await app.screenshot(`wheel-face-${lang}`);
            await app.advance(4);
            assert.ok(await app.isShown(kind), `${edition} button ${k} opens ${kind}`);
            assert.ok(!(await app.isShown('colorButtonsParent')), 'the wheel hides behind the panel');
            if (!shot.has(`${kind}-${lang}`)) {
              shot.add(`${kind}-${lang}`);
              await app.screenshot(`panel-${kind}-${lang}`);
            }
            await app.tap('ExitPressed');
            await app.advance(1);
            assert.ok(!(await app.isShown(kind)), `${edition} button ${k} closes its panel`);
            assert.ok(await app.isShown('colorButtonsParent'), 'the wheel returns');
          }
          assert.deepEqual(app.lines('warning'), []);
          assert.deepEqual(app.errors, []);
        } finally {
          await app.close();
        }
      });
    });
  });
}
