// Every screen and pop-up in each language at the three shapes: no word of
// the other language on show, neither in a text nor in a button's name.
// Where OPTIONS can be reached, the language is switched there in the middle
// of the screen: the open OPTIONS, then the screen under it once it closes,
// must speak the new language at once.
import assert from 'node:assert/strict';

import { walkEveryScreen } from './support/everyScreen.mjs';
import { swipeUp } from './support/gestures.mjs';
import { EVERY_SCREEN } from './support/screens.mjs';
import { INFO_GOES, INFO_OPENS } from './support/timeline.mjs';
import { openGame, openSelection, playQuickEdition, tapSegment } from './support/walks.mjs';

// Words of each language that the other never shows (names of lands and
// places, shown alike in both, are left out).
const WORDS = {
  eng: `the player players and you your game houses card property board next tap when turn rent this before value
    total title mortgage dice every cash exit owned with colour open from house each economy price prices calculator
    pay jail select play options winner sound language rules questions answers skip stable mortgaged paused collect
    counter history`,
  bm: `pemain yang dan anda tanah permainan rumah untuk kad pada membeli atau hartanah boleh warna dari ini sewa nilai
    jumlah dadu tidak harga tekan papan mula wang setiap keluar giliran pilih seterusnya ekonomi kalkulator pilihan
    penjara dengan surat gadaian tunai sila tiada pemenang stabil ketik langkau bunyi peraturan soalan jawapan dijeda
    kumpul sejarah kaunter`,
};
const OTHER = { eng: 'bm', bm: 'eng' };

async function tapAndWait(app, name, seconds = 0.5) {
  await app.tap(name);
  await app.advance(seconds);
}

// A calculation under way, where a switch must reach its banner, the open
// section and the guide's pages still to come (`then` goes on after it).
const inGame = (steps) => async (language, options) => {
  const app = await openGame('Classic', language, options);
  await app.advance(1.5);
  await steps(app);
  return app;
};
const CALCULATING = [
  { name: 'calculation-banner', reach: inGame((app) => tapAndWait(app, 'mortgageButton')) },
  {
    name: 'calculation-between-colours',
    reach: inGame(async (app) => {
      await tapAndWait(app, 'mortgageButton');
      await tapSegment(app, 1);
      await app.advance(1.5);
      for (const name of ['3', 'Mortgage', 'SellHouse1', 'nextButton']) await tapAndWait(app, name);
    }),
    // The guide's last page comes with the next colour.
    then: async (app) => (await tapSegment(app, 2), app.advance(1.5)),
  },
  {
    name: 'calculation-section',
    reach: inGame(async (app) => {
      await tapAndWait(app, 'mortgageButton');
      await tapSegment(app, 1);
      await app.advance(1.5);
      for (const name of ['3', 'Mortgage', 'SellHouse1', 'nextButton']) await tapAndWait(app, name);
      await tapSegment(app, 2);
      await app.advance(1.5);
      await tapAndWait(app, 'exitButton');
      await tapAndWait(app, 'mortgageButton');
      await tapSegment(app, 1);
      await app.advance(1.5);
      await tapAndWait(app, '3');
      await tapAndWait(app, 'Mortgage');
    }),
    then: (app) => tapAndWait(app, 'OpenDropdown'),
  },
];


// After a quick play for two, the first player's asset sheet on its title
// deeds, scrolled down to the utilities and the plantations.
async function sheetAtItsEnd(language, options) {
  const app = await openSelection(language, options);
  await playQuickEdition(app, 'Classic', 2);
  for (const name of ['endGameBtnImg', 'EndGameCalc', 'OpenEndGameCalculator']) await tapAndWait(app, name, 0.6);
  const player = await app.page.locator('[data-name="parentHolder"] > .n').first().getAttribute('data-name');
  await app.tap(player, { inside: true });
  await app.advance(0.6);
  await tapAndWait(app, 'propertyPanelBtn');
  const list = `[data-name="${player}"] [data-name="Viewport"]`;
  for (let k = 0; k < 12 && !(await app.reaches('RUBBER PLANTATION')); k++) await swipeUp(app, list, 300);
  return app;
}
const SHEET = [
  { name: 'asset-sheet-end', reach: sheetAtItsEnd },
  {
    name: 'asset-sheet-building',
    reach: async (language, options) => {
      const app = await sheetAtItsEnd(language, options);
      await tapAndWait(app, 'RUBBER PLANTATION');
      return app;
    },
  },
];

// The first OPTIONS button a tap reaches (a panel may cover another's; an
// open title deed has its own), or null.
async function reachableOptions(app) {
  for (const name of ['OpenInfo', 'infoButton']) {
    const shown = await app.page.locator(`[data-name="${name}"]:visible`).count();
    for (let nth = 0; nth < shown; nth++) if (await app.reaches(name, { nth })) return { name, nth };
  }
  return null;
}

// Shows both languages by design: the choice of language on a first launch.
const BOTH_LANGUAGES = new Set(['welcome-language']);

// In the page: the shown texts and button names with a word of `words`.
function otherWords(words) {
  const foreign = new Set(words.split(/\s+/).filter(Boolean));
  const shown = (el) => el.checkVisibility({ opacityProperty: true, visibilityProperty: true });
  const out = [];
  const look = (where, text) => {
    const hit = (text.match(/[\p{L}']+/gu) ?? []).find((w) => foreign.has(w.toLowerCase()));
    if (hit) out.push(`${where}: "${text.trim().replace(/\s+/g, ' ').slice(0, 60)}" says ${hit}`);
  };
  for (const p of document.querySelectorAll('#stage .p')) {
    if (shown(p) && p.textContent.trim()) look(p.closest('.n')?.dataset.name ?? '?', p.textContent);
  }
  for (const node of document.querySelectorAll('#stage .n[aria-label]')) {
    if (shown(node)) look(`${node.dataset.name} (named)`, node.getAttribute('aria-label'));
  }
  return out;
}

async function assertSpeaks(app, language, where) {
  const found = await app.page.evaluate(otherWords, WORDS[OTHER[language]]);
  assert.deepEqual(found, [], `${where}: words of the other language on show`);
}

walkEveryScreen('every text in the language in force', async (app, { screen, language, shape }) => {
  const shot = (what) => app.screenshot(`languages-${shape.name}-${screen.name}-${what}`);
  if (BOTH_LANGUAGES.has(screen.name)) return;
  await assertSpeaks(app, language, screen.name);
  const options = await reachableOptions(app);
  if (!options) {
    await shot(language);
    return;
  }
  await app.tap(options.name, { nth: options.nth });
  await app.advance(INFO_OPENS + 0.2);
  await assertSpeaks(app, language, `${screen.name} under OPTIONS`);
  await app.tap('languageButtonImg');
  await app.advance(0.3);
  const switched = OTHER[language];
  await assertSpeaks(app, switched, `${screen.name} under OPTIONS, switched`);
  await app.escape();
  await app.advance(INFO_GOES + 0.2);
  await shot(`${language}-to-${switched}`);
  await assertSpeaks(app, switched, `${screen.name}, switched`);
  if (!screen.then) return;
  await screen.then(app);
  await shot(`${language}-to-${switched}-then`);
  await assertSpeaks(app, switched, `${screen.name}, switched, then on`);
}, { screens: [...EVERY_SCREEN, ...CALCULATING, ...SHEET] });
