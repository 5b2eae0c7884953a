// One test per screen and pop-up of EVERY_SCREEN at each shape the app must
// read well on, each handing the reached app to a check, which may go on
// from there (open OPTIONS, switch the language...); the app closes after it.
//
//   walkEveryScreen('sizes', async (app, { screen, language, shape }) => {
//     assert.deepEqual(await app.page.evaluate(offenders), []);
//   });
//
// `languages` picks the languages to reach each screen in, for all shapes or
// by shape (a function of the shape and its position in `shapes`).
import { describe, test } from 'node:test';

import { EVERY_SCREEN } from './screens.mjs';

export const SHAPES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
  { name: '1280x800', viewport: { width: 1280, height: 800 } },
];

export function walkEveryScreen(title, check, { shapes = SHAPES, languages = ['eng', 'bm'], screens = EVERY_SCREEN } = {}) {
  describe(title, () => {
    shapes.forEach((shape, index) => {
      const reachIn = typeof languages === 'function' ? languages(shape, index) : languages;
      for (const screen of screens) {
        for (const language of reachIn) {
          test(`${screen.name} (${language}, ${shape.name})`, async () => {
            const app = await screen.reach(language, { viewport: shape.viewport });
            try {
              await check(app, { screen, language: screen.speaks ?? language, asked: language, shape });
            } finally {
              await app.close();
            }
          });
        }
      }
    });
  });
}
