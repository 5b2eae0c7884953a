// Words as a player reads them on the narrowest phone and sideways: a long
// state name on a quick-play hand keeps its words whole and stays above its
// card's divider, and a help answer reads as a paragraph, its hand-made
// breaks gone (no line starts indented mid-sentence). In English and in BM,
// with screenshots.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { INFO_OPENS, TOKENS_REVEALED } from './support/timeline.mjs';
import { chooseCount, openModeSelection, openSelection } from './support/walks.mjs';

const SMALL = { width: 360, height: 640 };
const SIDEWAYS = { width: 915, height: 412 };
const LONG_STATE = 'WILAYAH PERSEKUTUAN';

// The app's random source starts from this seed, which deals the Classic
// edition's Kuala Lumpur card to one of four hands.
const SEED = Number(process.env.WRAP_SEED || 3);
const seeded = `{
  const own = crypto.getRandomValues.bind(crypto);
  crypto.getRandomValues = (a) => {
    if (a instanceof Uint32Array && a.length === 2) {
      a[0] = 0;
      a[1] = ${SEED};
      return a;
    }
    return own(a);
  };
}`;

// The shown hand's state labels: their text, the words that the renderer
// split over two lines, how far the text runs past its own box, and how far
// below the card's divider it reaches (layout units, the card's own frame).
function handLabels(app) {
  return app.page.evaluate(() => {
    const offset = (node) => new DOMMatrix(getComputedStyle(node).transform);
    const out = [];
    for (const node of document.querySelectorAll('[data-name="State"]')) {
      if (!node.checkVisibility()) continue;
      const p = node.querySelector('.p');
      const card = node.parentElement;
      const rule = card.querySelector(':scope > [data-name="Rule"]');
      const split = [];
      const walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        for (const word of text.textContent.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(text, word.index);
          range.setEnd(text, word.index + word[0].length);
          if (range.getClientRects().length > 1) split.push(word[0]);
        }
      }
      const bottom = offset(node).f + p.offsetTop + p.offsetHeight;
      out.push({
        text: p.textContent,
        split,
        overRight: p.scrollWidth - node.clientWidth,
        belowDivider: bottom - offset(rule).f,
      });
    }
    return out;
  });
}

// Each player of four takes the first token left and looks at their hand;
// returns the state labels of every hand.
async function dealFour(app, code) {
  await openModeSelection(app, 'Classic');
  await chooseCount(app, 4);
  await app.tap('QuickPlay');
  await app.advance(0.5);
  await app.tap('nextButton');
  await app.advance(TOKENS_REVEALED + 0.1);
  const hands = [];
  for (let p = 0; p < 4; p++) {
    let token = 0;
    while (!(await app.isShown(`Token${token}`))) token++;
    await app.tap(`Token${token}`);
    await app.advance(1);
    const labels = await handLabels(app);
    if (labels.some((l) => l.text === LONG_STATE)) await app.screenshot(`wrap-${code}-hand-long-state`);
    hands.push(labels);
    await app.tap('nextPlayerButton');
    await app.advance(0.4);
  }
  return hands;
}

// The lines of a label as laid out: each line's first word and how far it
// starts from the paragraph's left edge, in CSS pixels; `opens` marks a line
// whose first word starts a run of its own (the answer under its question).
function linesOf(app, scope, name) {
  return app.page.evaluate(([scopeName, rowName]) => {
    const row = [...document.querySelectorAll(`[data-name="${scopeName}"] [data-name="${rowName}"]`)].find((n) => n.checkVisibility());
    const p = row.querySelector('.p');
    const left = p.getBoundingClientRect().left;
    const lines = [];
    let lastTop = -Infinity;
    const walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      let first = true;
      for (const word of text.textContent.matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(text, word.index);
        range.setEnd(text, word.index + word[0].length);
        const box = range.getClientRects()[0];
        if (box.top > lastTop + box.height / 2) {
          lines.push({ word: word[0], indent: box.left - left, opens: first && text.parentElement !== p });
          lastTop = box.top;
        }
        first = false;
      }
    }
    return lines;
  }, [scope, name]);
}

// A tap in the middle of the question's row, as a finger would.
async function tapRow(app, name) {
  const area = await app.node('FAQ').boundingBox();
  const box = await app.page.locator(`[data-name="buttonListContent"] [data-name="${name}"]:visible`).first().boundingBox();
  const at = [(box.x + box.width / 2 - area.x) / area.width, (box.y + box.height / 2 - area.y) / area.height];
  await app.tap('FAQ', { at, inside: true });
}

// The second question, hand-wrapped in both languages ("...berhenti di tanah\n    pemain lain...").
const LANGUAGES = [
  { code: 'eng', question: '1' },
  { code: 'bm', question: '1' },
];

describe('words kept whole and paragraphs that flow', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code} 360x640: the quick-play hands split no word and keep above their dividers`, async () => {
      const app = await openSelection(lang.code, { viewport: SMALL, init: seeded });
      try {
        const hands = await dealFour(app, lang.code);
        const labels = hands.flat();
        assert.ok(labels.some((l) => l.text === LONG_STATE), `${LONG_STATE} is dealt (seed ${SEED})`);
        for (const l of labels) {
          assert.deepEqual(l.split, [], `${l.text}: no word split`);
          assert.ok(l.overRight <= 1, `${l.text}: within its box (${l.overRight} over)`);
          assert.ok(l.belowDivider <= 1, `${l.text}: above the divider (${l.belowDivider} below)`);
        }
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    for (const [shape, viewport] of [['360x640', SMALL], ['915x412', SIDEWAYS]]) {
      test(`${lang.code} ${shape}: an unfolded answer reads with no stray indent mid-sentence`, async () => {
        const app = await openSelection(lang.code, { viewport });
        try {
          await app.tap('OpenInfo');
          await app.advance(INFO_OPENS + 0.1);
          await app.tap('OpenFAQ');
          await app.advance(INFO_OPENS + 0.1);
          await app.waitFor('CloseFAQ');
          await tapRow(app, lang.question);
          await app.advance(0.2);
          const lines = await linesOf(app, 'buttonListContent', lang.question);
          assert.ok(lines.length >= 2, 'the question and its answer');
          assert.ok(lines.some((l) => l.opens && l.indent > 2), 'the answer opens its own line, indented');
          for (const line of lines.filter((l) => !l.opens)) {
            assert.ok(line.indent < 2, `the line from "${line.word}" starts at the edge (${line.indent.toFixed(1)} px in)`);
          }
          await app.screenshot(`wrap-${lang.code}-faq-${shape}`);
          app.assertClean();
        } finally {
          await app.close();
        }
      });
    }
  }
});
