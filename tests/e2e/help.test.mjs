// The questions and answers and the rules on a phone, in English and in BM:
// from OPTIONS the questions open, three unfold, the list scrolls to its last
// row and closes; the rules open, every section shows its paragraphs (long
// ones scroll), the spaces section shows its three condition pictures, and the
// back button closes picture, pop-up and screen in that order. Every label
// keeps its text inside its box. Screenshots of each.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { swipeUp } from './support/gestures.mjs';
import { INFO_OPENS } from './support/timeline.mjs';
import { openSelection } from './support/walks.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    faqTitle: 'QUESTIONS & ANSWERS',
    firstQuestion: '1. When can I buy houses/hotels for the lands that I own?',
    rulesTitle: 'RULES',
    conditions: ['Condition 1', 'Condition 2', 'Condition 3'],
    art: 'Eng',
    spacesStart: "1. 'START' space : Every time",
  },
  {
    code: 'bm',
    faqTitle: 'SOALAN & JAWAPAN',
    firstQuestion: '1. Bilakah saya boleh membeli rumah/hotel?',
    rulesTitle: 'PERATURAN',
    conditions: ['Situasi 1', 'Situasi 2', 'Situasi 3'],
    art: 'BM',
    spacesStart: "1. Petak 'MULA' : Setiap kali",
  },
];

const SECTIONS = ['0', '2', '5', '6', '16', '19', '23', '25', '26', '27'];
// Unfolded below: index 0 (short), 3 (the tallest answer), 10 (three answer
// lines in 120 in English); in English, where the list then still fits the
// screen, the last two as well, so that it scrolls.
const UNFOLD = { eng: ['0', '3', '10', '11', '12'], bm: ['0', '3', '10'] };
const QUESTION_HEIGHTS = {
  eng: [60, 120, 60, 60, 60, 60, 60, 120, 120, 180, 60, 120, 120],
  bm: [60, 180, 60, 60, 120, 60, 120, 120, 120, 240, 120, 120, 120],
};
const ANSWER_HEIGHTS = {
  eng: [60, 60, 60, 180, 120, 60, 60, 60, 60, 120, 120, 120, 120],
  bm: [120, 120, 60, 240, 120, 60, 120, 60, 60, 180, 180, 120, 120],
};

// A row is at least as tall as its table says, and a finger's tap (156
// units); taller where its text, as drawn, needs it (no label overflows).
const tall = (height) => Math.max(height, 156);

const inside = (scope, name) => `[data-name="${scope}"] [data-name="${name}"]`;

// A tap on the shown element of that name below `scope` (names such as "0"
// come up more than once on the stage): aimed at its middle, and checked like
// any tap to reach a button within `scope`.
async function tapIn(app, scope, name) {
  const area = await app.node(scope).boundingBox();
  const box = await app.page.locator(`${inside(scope, name)}:visible`).first().boundingBox();
  assert.ok(area && box, `${scope}/${name} is shown`);
  const at = [(box.x + box.width / 2 - area.x) / area.width, (box.y + box.height / 2 - area.y) / area.height];
  await app.tap(scope, { at, inside: true });
}

// Labels whose text runs out of their box, in layout units (the stage's own
// CSS pixels, before the stage is scaled to the phone).
function overflowingLabels(app, scope) {
  return app.page.evaluate((scopeName) => {
    const root = document.querySelector(`[data-name="${scopeName}"]`);
    const out = [];
    for (const p of root.querySelectorAll('.p')) {
      const node = p.closest('.n');
      if (!node.checkVisibility()) continue;
      const box = { w: node.clientWidth, h: node.clientHeight };
      if (p.scrollWidth > box.w + 1 || p.offsetHeight > box.h + 1) {
        out.push(`${node.dataset.name}: ${p.scrollWidth}x${p.offsetHeight} in ${box.w}x${box.h}`);
      }
    }
    return out;
  }, scope);
}

// The end of the scrolled page below `scope` is in view.
async function scrolledToEnd(app, scope) {
  const view = await app.page.locator(inside(scope, 'Viewport')).first().boundingBox();
  const page = await app.page.locator(inside(scope, 'Page')).first().boundingBox();
  return page.y + page.height <= view.y + view.height + 1;
}

// Waits until the element's picture has loaded; returns its file name.
async function pictureOf(app, name) {
  const handle = await app.page.waitForFunction((n) => {
    const img = document.querySelector(`[data-name="${n}"] img`);
    return img && img.complete && img.naturalWidth > 0 && img.getAttribute('src');
  }, name);
  return (await handle.jsonValue()).split('/').pop();
}

// An element's height in layout units.
function heightOf(app, selector) {
  return app.page.evaluate((s) => document.querySelector(s).clientHeight, selector);
}

// The element lies inside the viewport it scrolls in.
async function withinView(app, scope, name) {
  const view = await app.page.locator(inside(scope, 'Viewport')).first().boundingBox();
  const row = await app.page.locator(inside(scope, name)).first().boundingBox();
  return row.y >= view.y - 1 && row.y + row.height <= view.y + view.height + 1;
}

async function openOptions(lang) {
  const app = await openSelection(lang.code);
  await app.tap('OpenInfo');
  await app.advance(INFO_OPENS + 0.1);
  await app.waitFor('OpenFAQ');
  return app;
}

describe('questions and answers', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code}: thirteen questions, three unfolded, scrolled to the last, closed`, async () => {
      const app = await openOptions(lang);
      try {
        await app.tap('OpenFAQ');
        await app.advance(0.5);
        await app.waitFor('CloseFAQ');
        assert.equal(await app.page.locator(inside('FAQ', 'header')).textContent(), lang.faqTitle);
        assert.equal(await app.page.locator(inside('buttonListContent', '0')).textContent(), lang.firstQuestion);
        for (let i = 0; i < 13; i++) {
          assert.ok(await heightOf(app, inside('buttonListContent', i)) >= tall(QUESTION_HEIGHTS[lang.code][i]), `row ${i}`);
        }
        assert.deepEqual(await overflowingLabels(app, 'FAQ'), []);
        await app.screenshot(`help-${lang.code}-faq`);
        // Folded, the English questions fit a tall phone as they flow; the BM ones run below the fold.
        if (lang.code === 'bm') assert.equal(await withinView(app, 'FAQ', '12'), false, 'the last row starts below the fold');

        for (const name of UNFOLD[lang.code]) {
          // Rows below the fold are scrolled up to first, as a finger would.
          for (let k = 0; k < 8 && !(await withinView(app, 'FAQ', name)); k++) await swipeUp(app, inside('FAQ', 'Viewport'), 200);
          await tapIn(app, 'buttonListContent', name);
          await app.advance(0.2);
        }
        for (const name of UNFOLD[lang.code]) {
          const i = Number(name);
          const unfolded = tall(QUESTION_HEIGHTS[lang.code][i] + ANSWER_HEIGHTS[lang.code][i]);
          assert.ok(await heightOf(app, inside('buttonListContent', name)) >= unfolded, `row ${name} unfolded`);
        }
        assert.deepEqual(await overflowingLabels(app, 'FAQ'), []);
        await app.screenshot(`help-${lang.code}-faq-unfolded`);

        for (let k = 0; k < 8 && !(await withinView(app, 'FAQ', '12')); k++) await swipeUp(app, inside('FAQ', 'Viewport'), 300);
        assert.ok(await withinView(app, 'FAQ', '12'), 'the last row scrolls into view');
        await app.screenshot(`help-${lang.code}-faq-last`);

        await app.tap('CloseFAQ');
        await app.advance(0.3);
        assert.equal(await app.isShown('CloseFAQ'), false);
        assert.ok(await app.isShown('OpenFAQ'), 'OPTIONS is back');
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});

describe('the rules', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code}: every section, the three condition pictures, back through the layers`, async () => {
      const app = await openOptions(lang);
      try {
        await app.tap('OpenRules');
        await app.advance(0.5);
        await app.waitFor('Exit');
        assert.equal(await app.page.locator(`${inside('Rules', 'Title')}:visible`).textContent(), lang.rulesTitle);
        assert.deepEqual(await overflowingLabels(app, 'Rules'), []);
        await app.screenshot(`help-${lang.code}-rules`);

        for (const section of SECTIONS) {
          await tapIn(app, 'Rules', section);
          await app.advance(0.4);
          await app.waitFor('ruleText');
          assert.deepEqual(await overflowingLabels(app, 'RulesPopUp'), [], `section ${section}`);
          await app.screenshot(`help-${lang.code}-rules-${section}`);
          const long = await app.isShown('Scroll');
          assert.equal(await scrolledToEnd(app, 'RulesPopUp'), !long, `section ${section}: a scroll bar only when it scrolls`);
          if (long) {
            for (let k = 0; k < 10 && !(await scrolledToEnd(app, 'RulesPopUp')); k++) await swipeUp(app, inside('RulesPopUp', 'Viewport'), 500);
            assert.ok(await scrolledToEnd(app, 'RulesPopUp'), `section ${section} scrolls to its end`);
            await app.screenshot(`help-${lang.code}-rules-${section}-end`);
          }
          if (section === '6') {
            assert.ok(long, 'the spaces section scrolls');
            assert.match(await app.text('ruleText'), new RegExp(`^${lang.spacesStart}`));
            for (let i = 0; i < 3; i++) {
              const button = app.page.locator(`${inside('conditionButtonParent', i)}:visible`);
              assert.equal(await button.textContent(), lang.conditions[i]);
              await tapIn(app, 'conditionButtonParent', i);
              await app.advance(0.3);
              assert.ok(await app.isShown('conditionSpr'), `condition ${i + 1} shows`);
              assert.equal(await pictureOf(app, 'conditionSpr'), `condition_${lang.art}_${i + 1}.svg`);
              await app.screenshot(`help-${lang.code}-condition-${i + 1}`);
              // The header's back button, or the picture's own close button.
              await app.tap(i === 0 ? 'Exit' : 'CloseConditions');
              await app.advance(0.3);
              assert.equal(await app.isShown('conditionSpr'), false, 'back hides the picture');
              assert.ok(await app.isShown('ruleText'), 'and leaves the pop-up');
            }
          } else {
            assert.equal(await app.isShown('conditionButtonParent'), false, `no condition buttons in ${section}`);
          }
          await app.tap('Exit');
          await app.advance(0.3);
          assert.equal(await app.isShown('ruleText'), false, 'back closes the pop-up');
          assert.ok(await app.isShown('Exit'), 'and leaves the rules');
        }
        await app.tap('Exit');
        await app.advance(0.3);
        assert.equal(await app.isShown('Exit'), false, 'back closes the rules');
        assert.ok(await app.isShown('OpenRules'), 'OPTIONS is back');
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});
