// The ways through the app that many browser tests take, in one place: to
// Selection, from an edition through the mode selection to its intro and to
// Game, and a tap on the colour wheel. Each step checks that it got where it
// says.
import assert from 'node:assert/strict';

import { openApp } from './app.mjs';
import { COUNT_PAGE_TURNS, COVER_LIFTS, FADE, FADER_GONE, INTRO, MODE_OPENS, PAGE_OPENS, TOKENS_REVEALED } from './timeline.mjs';

// What the store holds for a returning player: the tutorial done, and BM
// chosen or, as on a fresh install, English.
export function returningPlayer(language = 'eng') {
  return { kotaran: `${language === 'bm' ? 'English\ts\tfalse\n' : ''}Wizard\ts\tFalse\n` };
}

// A returning player's app (`language` 'eng' or 'bm') on the Selection
// screen once its entrance is over, or with `duringEntrance` as soon as the
// screen takes taps, with the entrance still playing behind its cover. Other
// options go to openApp.
export async function openSelection(language = 'eng', { duringEntrance = false, ...options } = {}) {
  const app = await openApp({ storage: returningPlayer(language), ...options });
  await app.advanceTo((duringEntrance ? FADER_GONE : COVER_LIFTS) + 0.1);
  await app.waitFor('Classic');
  return app;
}

// On Selection: taps `edition` and waits for the mode selection to open.
export async function openModeSelection(app, edition) {
  await app.tap(edition);
  await app.advance(MODE_OPENS + 0.2);
  assert.ok(await app.isShown('selectPlayerText'), `${edition} opens the mode selection`);
}

// In the mode selection: taps the number of players and waits for the page
// of normal and quick play to take taps.
export async function chooseCount(app, players) {
  await app.tap(String(players));
  await app.advance(COUNT_PAGE_TURNS[players] + PAGE_OPENS + PAGE_OPENS + 0.1);
  assert.ok(await app.isShown('NormalPlay'), `the page after the count of ${players}`);
}

// On Selection: chooses `edition` for a normal game of `players`, as a
// player does, and returns once its intro is on show, with the app time the
// intro opened.
export async function startEdition(app, edition, players = 2) {
  await openModeSelection(app, edition);
  await chooseCount(app, players);
  await app.tap('NormalPlay');
  const opened = app.now + FADE;
  await app.advanceTo(opened + 0.1);
  assert.ok(await app.isShown('animParent'), `${edition}'s intro is on show`);
  assert.equal(await app.isShown('Classic'), false, 'Selection has gone');
  return opened;
}

// A returning player's app on the Game screen of `edition`, a normal game
// of two, once the screen takes taps; `app.gameOpenedAt` is the app time the
// Game screen opened.
export async function openGame(edition = 'Classic', language = 'eng', options = {}) {
  const app = await openSelection(language, options);
  await playEdition(app, edition);
  return app;
}

// On Selection: from the edition's choice through the mode selection and
// its intro to the Game screen, once it takes taps.
export async function playEdition(app, edition, players = 2) {
  await awaitGame(app, edition, await startEdition(app, edition, players));
}

// On Selection: from the edition's choice through quick play for `players`,
// each taking the first token left (Token0 first: red, blue, green ...),
// the summary and its rule pages and the intro to the Game screen, once it
// takes taps.
export async function playQuickEdition(app, edition, players) {
  await openModeSelection(app, edition);
  await chooseCount(app, players);
  await app.tap('QuickPlay');
  await app.tap('nextButton');
  await app.advance(TOKENS_REVEALED + 0.1);
  for (let p = 0; p < players; p++) {
    let token = 0;
    while (!(await app.isShown(`Token${token}`))) token++;
    await app.tap(`Token${token}`);
    await app.tap('nextPlayerButton');
  }
  await app.advance(1.2);  // the summary turns in under its cover
  for (const page of ['ToHouse', 'ToImmunity', 'PlayPressed']) await app.tap(page);
  await awaitGame(app, edition, app.now + FADE);
}

async function awaitGame(app, edition, introOpened) {
  app.gameOpenedAt = introOpened + INTRO[edition] + FADE;
  await app.advanceTo(app.gameOpenedAt + FADE + 0.1);
  assert.ok(await app.isShown('salaryValue'), `the Game screen of ${edition}`);
}

// A tap in the middle of wheel segment k (0 at the top, then clockwise), as a
// finger would, reaching that segment's button.
export async function tapSegment(app, k) {
  const angle = ((k * 36 + 18) * Math.PI) / 180;
  const r = 0.5 * 0.74;
  await app.tap('colorButtonsParent', { at: [0.5 + r * Math.sin(angle), 0.5 - r * Math.cos(angle)], inside: true });
}
