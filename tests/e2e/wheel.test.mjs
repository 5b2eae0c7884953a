// The colour wheel on a phone: every edition's ten buttons open their
// title-deed panels and close again, in English and in BM, with screenshots of
// the wheel, a news screen, a face and every kind of panel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';

const EDITIONS = ['Classic', 'Grand', 'Pocket', 'Seaside', 'Metro', 'Isle'];
const SPECIAL = ['Plantations', 'Industries', 'Plantations', 'Parks', 'TransportHub', 'EntryPoint'];
const PANELS = ['TwoLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'ThreeLand', 'TwoLand', 'Utility'];

// Which kinds of panel already have their screenshot, per language.
const shot = new Set();

function storageFor(english) {
  return { kotaran: `English\ts\t${english ? 'true' : 'false'}\nWizard\ts\tFalse\n` };
}

// Runs app time in steps until `name` shows; false if it never does.
async function advanceUntil(app, name, seconds) {
  for (let t = 0; t < seconds; t += 0.5) {
    if (await app.isShown(name)) return true;
    await app.advance(0.5);
  }
  return app.isShown(name);
}

// From the selection screen through the mode selection and the edition's
// animation to the Game screen.
async function reachGame(app, edition) {
  if (!(await advanceUntil(app, edition, 40))) return false;
  await app.advance(14);  // the first visit's entrance plays behind a cover
  await app.tap(edition);
  await app.normalPlay();
  return advanceUntil(app, 'colorButtonsParent', 60);
}

// A tap in the middle of wheel segment k, as a finger would.
async function tapSegment(app, k) {
  const box = await app.node('colorButtonsParent').boundingBox();
  const angle = ((k * 36 + 18) * Math.PI) / 180;
  const r = (box.width / 2) * 0.74;
  await app.tapAt(box.x + box.width / 2 + r * Math.sin(angle), box.y + box.height / 2 - r * Math.cos(angle));
}

for (const english of [true, false]) {
  const lang = english ? 'Eng' : 'BM';
  describe(`the colour wheel in ${lang}`, () => {
    EDITIONS.forEach((edition, v) => {
      test(`${edition}: each of the ten buttons opens its panel and closes it`, async () => {
        const app = await openApp({ storage: storageFor(english) });
        try {
          assert.ok(await reachGame(app, edition), 'the Game screen is reached');
          await app.advance(2);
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
