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
import { chooseCount, openGame, openModeSelection, openSelection, playQuickEdition, startEdition, tapSegment } from './walks.mjs';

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

// A quick play for two: player 1's hand, or the summary after both.
async function quickPlayHand(app) {
  await openModeSelection(app, 'Classic');
  await chooseCount(app, 2);
  await app.tap('QuickPlay');
  await app.tap('nextButton');
  await app.advance(TOKENS_REVEALED + 0.1);
  await app.tap('Token0');
  await app.advance(0.6);
}

async function finalCheck(app) {
  await quickPlayHand(app);
  await app.tap('nextPlayerButton');
  await app.tap('Token1');
  await app.tap('nextPlayerButton');
  await app.advance(1.2);
}

// The end-game calculator after a quick play for two, then `steps`.
const fromEndGame = (steps) => async (language, options) => {
  const app = await openSelection(language, options);
  await playQuickEdition(app, 'Classic', 2);
  await app.tap('endGameBtnImg');
  await app.advance(0.6);
  await app.tap('EndGameCalc');
  await app.advance(0.6);
  await app.tap('OpenEndGameCalculator');
  await app.advance(0.6);
  await steps(app);
  return app;
};

async function sheet(app) {
  await app.tap('red', { inside: true });
  await app.advance(0.6);
}

async function sheetDeeds(app) {
  await sheet(app);
  await app.tap('propertyPanelBtn');
  await app.advance(0.4);
}

async function xCard(app) {
  for (let t = 0; t < 640 && !(await app.isShown('mainButton')); t += 10) await app.advance(10);
  assert.ok(await app.isShown('mainButton'), 'an X card');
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
  { name: 'quick-play-hand', reach: fromSelection(quickPlayHand) },
  { name: 'final-check', reach: fromSelection(finalCheck) },
  { name: 'final-check-house', reach: fromSelection(async (app) => (await finalCheck(app), await app.tap('ToHouse'), app.advance(0.6))) },
  { name: 'final-check-immunity', reach: fromSelection(async (app) => (await finalCheck(app), await app.tap('ToHouse'), await app.tap('ToImmunity'), app.advance(0.6))) },
  { name: 'developer-selection', reach: fromSelection(async (app) => (await app.space(), app.advance(0.6))) },
  { name: 'intro', reach: fromSelection((app) => startEdition(app, 'Classic')) },
  { name: 'game', reach: fromGame(async () => {}) },
  { name: 'news', reach: fromGame(async (app) => (await tapSegment(app, 1), app.advance(1.2))) },
  { name: 'title-deed', reach: fromGame(deed) },
  { name: 'mortgage-calculator', reach: fromGame(async (app) => (await app.tap('mortgageButton'), await app.advance(0.6), await tapSegment(app, 1), app.advance(1.5))) },
  { name: 'calculator-selector', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), app.advance(0.5))) },
  { name: 'end-game-question', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), await app.advance(0.6), await app.tap('EndGameCalc'), app.advance(0.6))) },
  { name: 'end-game-tokens', reach: fromGame(async (app) => (await app.tap('endGameBtnImg'), await app.advance(0.6), await app.tap('EndGameCalc'), await app.advance(0.6), await app.tap('OpenEndGameCalculator'), app.advance(0.6))) },
  { name: 'end-game-cards', reach: fromEndGame(async () => {}) },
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
  { name: 'quick-play-tokens', reach: fromSelection(async (app) => (await openModeSelection(app, 'Classic'), await chooseCount(app, 2), await app.tap('QuickPlay'), await app.tap('nextButton'), app.advance(TOKENS_REVEALED + 0.1))) },
  { name: 'end-game-finished', reach: fromEndGame(async (app) => (await sheet(app), await app.tap('FinishedInput'), app.advance(0.6))) },
  { name: 'sheet-cash', reach: fromEndGame(sheet) },
  { name: 'sheet-deeds', reach: fromEndGame(sheetDeeds) },
  { name: 'sheet-building', reach: fromEndGame(async (app) => (await sheetDeeds(app), await app.tap('KANGAR'), await app.advance(0.4), await app.tap('propertyYesBtn'), app.advance(0.4))) },
  { name: 'sheet-houses', reach: fromEndGame(async (app) => (await sheetDeeds(app), await app.tap('KANGAR'), await app.advance(0.4), await app.tap('propertyYesBtn'), await app.advance(0.4), await app.tap('houseBtnObj'), app.advance(0.4))) },
];


async function openAppAt(language, options, time) {
  const storage = { kotaran: `${language === 'bm' ? 'English\ts\tfalse\n' : ''}Wizard\ts\tFalse\n` };
  const app = await openApp({ storage, ...options });
  await app.advanceTo(time);
  return app;
}

