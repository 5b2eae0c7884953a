// The colour wheel on a phone: every edition's ten buttons open their
// title-deed panels and close again, in English and in BM, with screenshots of
// the wheel, a news screen, a face and every kind of panel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EDITIONS } from './support/timeline.mjs';
import { openGame, returningPlayer, tapSegment } from './support/walks.mjs';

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

// In the page: each wheel segment's sign, its spoken name, and whether the
// corners of its letters all lie on its own segment, to within a pixel (by
// the engine's hit test).
function wheelSigns() {
  const stage = document.getElementById('stage');
  const owner = (x, y) => {
    const id = stage.ktHitTest(x, y);
    const hit = id ? [...document.querySelectorAll('#stage .n')].find((n) => n.ktId === id) : null;
    return hit?.closest('[data-name="colorButtonsParent"] > .n') ?? null;
  };
  return [...document.querySelectorAll('[data-name="colorButtonsParent"] [data-name="Sign"]')].map((sign) => {
    const segment = sign.parentElement.closest('.n');
    // Each line of its text, less the room above and below that capitals leave blank.
    const lines = [];
    const walker = document.createTreeWalker(sign, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(node);
      lines.push(...[...range.getClientRects()].filter((r) => r.width > 0));
    }
    const corners = lines.flatMap((r) => {
      const top = r.top + r.height * 0.3, bottom = r.bottom - r.height * 0.3;
      return [[r.left + 1, top], [r.right - 1, top], [r.left + 1, bottom], [r.right - 1, bottom]];
    });
    return {
      text: sign.textContent.trim().replace(/\s+/g, ' '),
      spoken: segment.getAttribute('aria-label') ?? '',
      onItsSegment: lines.length > 0 && corners.every(([x, y]) => owner(x, y) === segment),
    };
  });
}

describe('the wheel says its groups in words', () => {
  const SMALL = { width: 360, height: 640 };
  const SIDEWAYS = { width: 915, height: 412 };
  // The utilities' sign in each language, and a word of their spoken name.
  const UTILITIES = { eng: ['UTILITIES', /Water Supply/], bm: ['KEMUDAHAN', /Bekalan Air/] };

  async function checkSigns(app, edition) {
    const signs = await app.page.evaluate(wheelSigns);
    assert.equal(signs.length, 10);
    assert.equal(new Set(signs.map((s) => s.text)).size, 10, `${edition}: ten different signs: ${signs.map((s) => s.text)}`);
    for (const sign of signs) assert.ok(sign.onItsSegment, `${edition}: "${sign.text}" keeps to its segment`);
    return signs;
  }

  for (const [language, other] of [['eng', 'bm'], ['bm', 'eng']]) {
    test(`${language}: every edition's ten signs, each on its own segment at 360x640`, async () => {
      for (const edition of EDITIONS) {
        const app = await openGame(edition, language, { viewport: SMALL });
        try {
          await app.advance(1.5);
          const signs = await checkSigns(app, edition);
          assert.equal(signs[8].text, UTILITIES[language][0]);
          if (edition === 'Classic') await app.screenshot(`wheel-signs-${language}-360x640`);
          app.assertClean();
        } finally {
          await app.close();
        }
      }
    });

    test(`${language} at 915x412: the signs and the segments' names follow a language switch`, async () => {
      const app = await openGame('Metro', language, { viewport: SIDEWAYS });
      try {
        await app.advance(1.5);
        const signs = await checkSigns(app, 'Metro');
        assert.equal(signs[0].text, 'J. BATU CAVES');
        assert.match(signs[8].spoken, UTILITIES[language][1]);
        await app.screenshot(`wheel-signs-${language}-915x412`);

        await app.tap('OpenInfo');
        await app.advance(0.5);
        await app.tap('languageButtonImg');
        await app.advance(0.3);
        await app.escape();
        await app.advance(1.2);
        const switched = await checkSigns(app, 'Metro');
        assert.equal(switched[0].text, 'J. BATU CAVES', 'a town keeps its name');
        assert.equal(switched[8].text, UTILITIES[other][0], 'the utilities follow the language');
        assert.match(switched[8].spoken, UTILITIES[other][1]);
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});

// The title deed's prices in the condition's colour, each with the arrow that
// says the same: up when prices rise (red), down when they fall (green),
// steady when the economy is (blue). The condition comes from the saved clocks.
describe('the title deed tells the condition by arrow as well as colour', () => {
  const SMALL = { name: '360x640', width: 360, height: 640 };
  const SIDEWAYS = { name: '915x412', width: 915, height: 412 };
  const CONDITIONS = [
    { condition: 0, arrow: '\u25BA', colour: 'rgb(84, 126, 225)', language: 'bm', shape: SMALL },
    { condition: 2, arrow: '\u25B2', colour: 'rgb(248, 73, 84)', language: 'eng', shape: SMALL },
    { condition: 3, arrow: '\u25B2', colour: 'rgb(248, 73, 84)', language: 'bm', shape: SIDEWAYS },
    { condition: 5, arrow: '\u25BC', colour: 'rgb(32, 195, 53)', language: 'eng', shape: SIDEWAYS },
  ];
  for (const { condition, arrow, colour, language, shape } of CONDITIONS) {
    test(`condition ${condition}: ${arrow} (${language} at ${shape.name})`, async () => {
      const storage = returningPlayer(language);
      storage.kotaran += `Condition\ti\t${condition}\nConditionCnt\tf\t900\nSalary\ti\t1400\nSalaryCnt\tf\t900\nXCardCnt\tf\t900\n`;
      const app = await openGame('Classic', language, { storage, viewport: { width: shape.width, height: shape.height } });
      try {
        await app.touches(5);
        await app.advance(0.6);
        await app.tap('LoadGame');
        await app.advance(0.5);
        await tapSegment(app, 1);
        await app.advance(9);
        assert.ok(await app.isShown('ThreeLand'));
        const rows = await app.page.evaluate(() => {
          const shown = (n) => n.checkVisibility();
          const colourOf = (n) => getComputedStyle(n.querySelector('.p') ?? n).color;
          return {
            arrows: [...document.querySelectorAll('[data-name="Trend"]')].filter(shown).map((n) => [n.textContent.trim(), colourOf(n)]),
            values: [...document.querySelectorAll('[data-name="valueTextParent"] > .n')].filter(shown).map(colourOf),
          };
        });
        assert.equal(rows.arrows.length, rows.values.length, 'an arrow for every price');
        assert.ok(rows.values.length >= 13);
        for (const value of rows.values) assert.equal(value, colour);
        for (const [text, ink] of rows.arrows) assert.deepEqual([text, ink], [arrow, colour]);
        await app.screenshot(`deed-arrows-${condition}-${language}-${shape.name}`);
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});
