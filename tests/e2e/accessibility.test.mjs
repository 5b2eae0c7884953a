// What assistive technology finds on every screen and pop-up, in English and
// in BM, as the browser's accessibility tree has it: every shown button is a
// button with a name that says something (its text, or a name of its own for
// icon buttons and wheel segments), the page's language is the app's, and the
// page can be zoomed; a language switch renames them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EVERY_SCREEN } from './support/screens.mjs';
import { openGame, tapSegment } from './support/walks.mjs';

const LANGUAGE_TAGS = { eng: 'en', bm: 'ms' };
const SAYS_SOMETHING = /[\p{L}\p{N}]/u;

// The shown buttons and named pictures as the accessibility tree has them,
// each with the element's name on the stage.
async function accessibleParts(app) {
  const cdp = await app.context.newCDPSession(app.page);
  try {
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const parts = [];
    for (const node of nodes) {
      const role = node.role?.value;
      if (node.ignored || (role !== 'button' && role !== 'image' && role !== 'img')) continue;
      if (node.backendDOMNodeId === undefined) continue;
      const { node: dom } = await cdp.send('DOM.describeNode', { backendNodeId: node.backendDOMNodeId });
      const attributes = dom.attributes ?? [];
      const at = attributes.indexOf('data-name');
      parts.push({ role, name: node.name?.value ?? '', element: at >= 0 ? attributes[at + 1] : dom.nodeName });
    }
    return parts;
  } finally {
    await cdp.detach();
  }
}

function shownButtonCount(app) {
  return app.page.evaluate(
    () =>
      [...document.querySelectorAll('#stage .n[role="button"]')].filter((n) => {
        const r = n.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && n.checkVisibility({ visibilityProperty: true });
      }).length,
  );
}

describe('accessibility tree', () => {
  for (const language of ['eng', 'bm']) {
    for (const screen of EVERY_SCREEN) {
      test(`${screen.name} (${language})`, async () => {
        const app = await screen.reach(language);
        try {
          const page = await app.page.evaluate(() => ({
            lang: document.documentElement.lang,
            viewport: document.querySelector('meta[name="viewport"]')?.content ?? '',
          }));
          assert.equal(page.lang, LANGUAGE_TAGS[screen.speaks ?? language], 'the page speaks the app\'s language');
          assert.doesNotMatch(page.viewport, /user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*[0-4](\.\d*)?\b/, 'zoom allowed');

          const parts = await accessibleParts(app);
          const buttons = parts.filter((p) => p.role === 'button');
          assert.ok(buttons.length >= (await shownButtonCount(app)), 'every shown button is in the tree as a button');
          const unnamed = parts.filter((p) => !SAYS_SOMETHING.test(p.name)).map((p) => `${p.role} ${p.element} "${p.name}"`);
          assert.deepEqual(unnamed, [], `nameless on ${screen.name}`);
        } finally {
          await app.close();
        }
      });
    }
  }
});

// A language switch renames what is read aloud, on the open title deed and on
// the Game screen behind it.
describe('spoken names follow a language switch', () => {
  const ON_THE_DEED = [
    ['ExitPressed', 'Close', 'Tutup'],
    ['TogglePressed', 'Mortgage calculator', 'Kalkulator gadaian'],
    ['infoButton', 'Options', 'Pilihan'],
  ];
  const ON_THE_GAME = [
    ['mortgageButton', 'Mortgage calculator', 'Kalkulator gadaian'],
    ['OpenHistory', 'The game so far', 'Permainan setakat ini'],
    ['TogglePause', 'Pause', 'Jeda'],
    ['2223', 'UTILITIES - Water Supply, Electricity Supply', 'KEMUDAHAN - Bekalan Air, Bekalan Elektrik'],
  ];
  const nameOf = (parts, element) => parts.find((p) => p.element === element && p.role === 'button')?.name;

  for (const [from, to] of [['eng', 'bm'], ['bm', 'eng']]) {
    test(`${from} to ${to}`, async () => {
      const app = await openGame('Classic', from);
      try {
        const said = (row, language) => row[language === 'eng' ? 1 : 2];
        await tapSegment(app, 1);
        await app.advance(9);
        for (const row of ON_THE_DEED) assert.equal(nameOf(await accessibleParts(app), row[0]), said(row, from), row[0]);
        await app.tap('infoButton');
        await app.advance(0.5);
        await app.tap('languageButtonImg');
        await app.advance(0.3);
        await app.escape();
        await app.advance(1.2);
        const deed = await accessibleParts(app);
        for (const row of ON_THE_DEED) assert.equal(nameOf(deed, row[0]), said(row, to), row[0]);
        await app.tap('ExitPressed');
        await app.advance(1);
        const game = await accessibleParts(app);
        for (const row of ON_THE_GAME) assert.equal(nameOf(game, row[0]), said(row, to), row[0]);
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});
