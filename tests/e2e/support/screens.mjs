// Every screen and pop-up of the app, each with the way a player reaches it
// from launch, for the tests that look at all of them (the sizes of texts and
// tap targets, the accessibility tree). A new screen joins with one line:
// its name and its steps from one of the starting points below (and, where
// it speaks another language than the one asked for, `speaks`).
//
//   for (const screen of EVERY_SCREEN) {
//     const app = await screen.reach('bm', { viewport });
//     ...
//   }
import assert from 'node:assert/strict';

import { openApp } from './app.mjs';
import { FADER_GONE, INFO_OPENS, LABEL_SHOWN, LOGO_ENDS, TOKENS_REVEALED } from './timeline.mjs';
import { chooseCount, openGame, openModeSelection, openSelection, startEdition, tapSegment } from './walks.mjs';

// A returning player's Selection (after its entrance) or Game screen of the
// Classic edition, then `steps`.
const fromSelection = (steps) => async (language, options) => {
  const app = await openSelection(language, options);
  await steps(app, language);
  return app;
};
const fromGame = (steps) => async (language, options) => {
  const app = await openGame('Classic', language, options);
  await steps(app, language);
  return app;
};

// A first launch, to the language choice, then `steps`.
const fromFirstLaunch = (steps) => async (language, options) => {
  const app = await openApp(options);
  await app.advanceTo(FADER_GONE + 0.1);
  await app.waitFor('Eng');
  await steps(app, language);
  return app;
};

async function welcomePages(app, language) {
  await app.tap(language === 'bm' ? 'BM' : 'Eng');
  await app.advance(0.8);
}

async function lastWelcomePage(app, language) {
  await welcomePages(app, language);
  for (let next = 1; await app.isShown(String(next)); next++) {
    await app.tap(String(next));
    await app.advance(0.6);
  }
}

async function tutorialWelcome(app, language) {
  await lastWelcomePage(app, language);
  await app.tap('FinalScreen');
  assert.ok(await app.advanceUntil('SkipTutorial', 3), 'the tutorial welcome pop-up');
  await app.advance(0.6);
}

async function tutorialSelection(app, language) {
  await tutorialWelcome(app, language);
  await app.tap('Button');
  await app.advance(2.7);
}

async function tutorialGame(app, language) {
  await tutorialSelection(app, language);
  await app.tap('Classic');
  assert.ok(await app.advanceUntil('startValueWiz', 20), 'the START value step');
  await app.advance(1.2);
}

async function tutorialDeed(app, language) {
  await tutorialGame(app, language);
  await app.tap('NextWizard');
  await app.advance(1.2);
  await app.tap('NextWizard');
  await app.advance(1.2);
  await tapSegment(app, 1);
  assert.ok(await app.advanceUntil('tdWizNextButton', 8), 'the first title-deed step');
  await app.advance(0.5);
}

async function options(app) {
  await app.tap('OpenInfo');
  await app.advance(INFO_OPENS + 0.2);
}

async function deed(app) {
  await tapSegment(app, 1);
  await app.advance(9);
}

// The app closed during a game and opened again: the kept game is offered.
async function keptGameOffered(app) {
  await app.advance(5);
  await app.reload();
  await app.advanceTo(LOGO_ENDS + 0.5);
  assert.ok(await app.isShown('ContinuePanel'), 'the offer after the logo');
}

async function xCard(app) {
  for (let t = 0; t < 640 && !(await app.isShown('mainButton')); t += 10) await app.advance(10);
  assert.ok(await app.isShown('mainButton'), 'an X card');
  await app.advance(0.6);
}

// Quick play for two: the tokens on show, then `hands` players' hands dealt
// (the second one's hand leads to the summary).
async function quickPlay(app, hands = 0) {
  await openModeSelection(app, 'Classic');
  await chooseCount(app, 2);
  await app.tap('QuickPlay');
  await app.tap('nextButton');
  await app.advance(TOKENS_REVEALED + 0.1);
  for (let p = 0; p < hands; p++) {
    let token = 0;
    while (!(await app.isShown(`Token${token}`))) token++;
    await app.tap(`Token${token}`);
    await app.advance(0.6);
    if (p + 1 < hands || hands === 2) await app.tap('nextPlayerButton');
  }
  if (hands === 2) await app.advance(1.2);
}

// The end-game calculator of a normal play for two, the players' tokens
// chosen, their cards on show.
async function endGameCards(app) {
  await app.tap('endGameBtnImg');
  await app.advance(0.6);
  await app.tap('EndGameCalc');
  await app.advance(0.6);
  await app.tap('OpenEndGameCalculator');
  await app.advance(0.6);
  for (const token of ['ClsYellow', 'ClsBlack']) {
    await app.tap(token);
    await app.advance(0.4);
  }
}

async function assetSheet(app) {
  await endGameCards(app);
  await app.tap('yellow', { inside: true });
  await app.advance(0.6);
}

export const EVERY_SCREEN = [
  { name: 'logo', reach: async (language, o) => openAppAt(language, o, LABEL_SHOWN + 1.2) },
  // A fresh install speaks English until a language is chosen.
  { name: 'welcome-language', reach: fromFirstLaunch(async () => {}), speaks: 'eng' },
  { name: 'welcome-page', reach: fromFirstLaunch(welcomePages) },
  { name: 'welcome-last-page', reach: fromFirstLaunch(lastWelcomePage) },
  { name: 'tutorial-welcome', reach: fromFirstLaunch(tutorialWelcome) },
  { name: 'tutorial-selection', reach: fromFirstLaunch(tutorialSelection) },
  { name: 'tutorial-game', reach: fromFirstLaunch(tutorialGame) },
  { name: 'tutorial-deed', reach: fromFirstLaunch(tutorialDeed) },
  { name: 'selection-entrance', reach: (language, o) => openSelection(language, { duringEntrance: true, ...o }) },
  { name: 'selection', reach: fromSelection(async () => {}) },
  { name: 'options-selection', reach: fromSelection(options) },
  { name: 'quit', reach: fromSelection(async (app) => (await app.escape(), app.advance(0.5))) },
  { name: 'mode-count', reach: fromSelection((app) => openModeSelection(app, 'Classic')) },
  { name: 'mode-play', reach: fromSelection(async (app) => (await openModeSelection(app, 'Classic'), chooseCount(app, 2))) },
  { name: 'quick-play', reach: fromSelection(async (app) => (await openModeSelection(app, 'Classic'), await chooseCount(app, 2), await app.tap('QuickPlay'), app.advance(0.6))) },
  { name: 'developer-selection', reach: fromSelection(async (app) => (await app.space(), app.advance(0.6))) },
  { name: 'intro', reach: fromSelection((app) => startEdition(app, 'Classic')) },
  { name: 'game', reach: fromGame(async () => {}) },
  { name: 'news', reach: fromGame(async (app) => (await tapSegment(app, 1), app.advance(1.2))) },
  { name: 'title-deed', reach: fromGame(deed) },
  { name: 'mortgage-calculator', reach: fromGame(async (app) => (await app.tap('mortgageButton'), await app.advance(0.6), await tapSegment(app, 1), app.advance(1.5))) },
  { name: 'calculator-selector', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), app.advance(0.5))) },
  { name: 'end-game-question', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), await app.advance(0.6), await app.tap('EndGameCalc'), app.advance(0.6))) },
  { name: 'end-game-tokens', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), await app.advance(0.6), await app.tap('EndGameCalc'), await app.advance(0.6), await app.tap('OpenEndGameCalculator'), app.advance(0.6))) },
  { name: 'cash-counter', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), await app.advance(0.6), await app.tap('OpenCashCounter'), app.advance(0.6))) },
  { name: 'options-game', reach: fromGame(options) },
  { name: 'history', reach: fromGame(async (app) => (await app.advance(200), await app.tap('OpenHistory'), app.advance(0.5))) },
  { name: 'continue-offer', reach: fromGame(keptGameOffered) },
  { name: 'rules', reach: fromGame(async (app) => (await options(app), await app.tap('OpenRules'), app.advance(0.6))) },
  { name: 'rule', reach: fromGame(async (app) => (await options(app), await app.tap('OpenRules'), await app.advance(0.6), await app.tap('5', { nth: 0 }), app.advance(0.6))) },
  { name: 'faq', reach: fromGame(async (app) => (await options(app), await app.tap('OpenFAQ'), app.advance(0.6))) },
  { name: 'exit-to-menu', reach: fromGame(async (app) => (await app.escape(), app.advance(0.5))) },
  { name: 'developer-game', reach: fromGame(async (app) => (await app.touches(5), app.advance(0.6))) },
  { name: 'x-card', reach: fromGame(xCard) },
  { name: 'x-card-open', reach: fromGame(async (app) => (await xCard(app), await app.tap('mainButton'), app.advance(0.8))) },
  { name: 'paused', reach: fromGame(async (app) => (await app.tap('TogglePause'), app.advance(0.6))) },
  { name: 'quick-tokens', reach: fromSelection((app) => quickPlay(app)) },
  { name: 'quick-hand', reach: fromSelection((app) => quickPlay(app, 1)) },
  { name: 'quick-summary', reach: fromSelection((app) => quickPlay(app, 2)) },
  { name: 'quick-houses', reach: fromSelection(async (app) => (await quickPlay(app, 2), await app.tap('ToHouse'), app.advance(0.6))) },
  { name: 'quick-immunity', reach: fromSelection(async (app) => (await quickPlay(app, 2), await app.tap('ToHouse'), await app.advance(0.6), await app.tap('ToImmunity'), app.advance(0.6))) },
  { name: 'end-game-cards', reach: fromGame(endGameCards) },
  { name: 'asset-sheet-cash', reach: fromGame(assetSheet) },
  { name: 'asset-sheet-deeds', reach: fromGame(async (app) => (await assetSheet(app), await app.tap('propertyPanelBtn'), app.advance(0.4))) },
];

async function openAppAt(language, options, time) {
  const storage = { kotaran: `${language === 'bm' ? 'English\ts\tfalse\n' : ''}Wizard\ts\tFalse\n` };
  const app = await openApp({ storage, ...options });
  await app.advanceTo(time);
  return app;
}
