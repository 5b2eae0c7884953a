// A game that survives the phone: the page is reloaded in the middle of a
// game (as when the browser drops a background tab) and the game goes on
// from the offer after the logo, calculator entries, START value, history
// and muted sound included. In English with quick play, in BM with normal
// play; screenshots of the offer, the history and the speaker button.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FADE, LOGO_ENDS, PAGE_OPENS } from './support/timeline.mjs';
import { chooseCount, openModeSelection, openSelection, playEdition, tapSegment } from './support/walks.mjs';

// From the next button to the tokens taking taps: a slot every 0.2 s, then the hint for 4.5 s.
const REVEAL = 0.2 + 0.2 * 7 + 4.5;
const OFFER_OPENS = 0.3;

// A screenshot once the pictures just asked for have arrived.
async function shot(app, name) {
  await app.page.waitForLoadState('networkidle');
  await app.screenshot(name);
}

// The OPTIONS panel with its sound row, pictured, then closed again.
async function pictureOptions(app, name) {
  await tapAndWait(app, 'OpenInfo');
  assert.ok(await app.isShown('SwitchSound'));
  await shot(app, name);
  await tapAndWait(app, 'exitButton', 1.2);
}

async function tapAndWait(app, name, seconds = 0.5) {
  await app.tap(name);
  await app.advance(seconds);
}

// Quick play for `players` from the Selection screen to the Game screen.
async function quickPlay(app, players) {
  await openModeSelection(app, 'Classic');
  await chooseCount(app, players);
  await tapAndWait(app, 'QuickPlay');
  await tapAndWait(app, 'nextButton', REVEAL + 0.1);
  for (let p = 0; p < players; p++) {
    let token = 0;
    while (token < 6 && !(await app.isShown(`Token${token}`))) token++;
    assert.ok(token < 6, `a token left for player ${p + 1}`);
    await tapAndWait(app, `Token${token}`, 1);
    await tapAndWait(app, 'nextPlayerButton', PAGE_OPENS);
  }
  await app.advance(1);
  await tapAndWait(app, 'ToHouse');
  await tapAndWait(app, 'ToImmunity');
  await app.tap('PlayPressed');
  assert.ok(await app.advanceUntil('salaryValue', 20), 'the Game screen');
  await app.advance(FADE + 0.1);
}

async function checkAmounts(app) {
  const amounts = await app.page
    .locator('[data-name="buttonContentParent"] [data-name="CheckButton"]:visible [data-name="Amount"]')
    .allTextContents();
  return amounts.map(Number);
}

async function openColour(app, segment) {
  await tapSegment(app, segment);
  await app.advance(1.5);
  assert.ok(await app.isShown('transactionParent'), `segment ${segment} opens in calculation mode`);
}

// The reload, and the logo up to the offer.
async function reloadToOffer(app) {
  await app.reload();
  await app.advanceTo(LOGO_ENDS + OFFER_OPENS + 0.1);
  assert.ok(await app.isShown('ContinuePanel'), 'the offer after the logo');
}

async function continueGame(app) {
  await app.tap('Yes');
  assert.ok(await app.advanceUntil('salaryValue', 3), 'Yes opens the Game screen');
  await app.advance(FADE + 0.1);
}

// The picture the Game screen's speaker button shows.
function speakerIcon(app) {
  return app.page.locator('[data-name="ToggleMute"]:visible').first().innerHTML();
}

async function historyRows(app) {
  return app.page.locator('[data-name="HistoryPanel"] [data-name="Content"] > [data-name^="Event"]').count();
}

describe('a game kept through a reload', () => {
  test('Eng: quick play with calculator entries goes on where it was', async () => {
    const app = await openSelection('eng');
    try {
      await quickPlay(app, 3);
      await shot(app, 'resume-game-eng');
      await tapAndWait(app, 'mortgageButton');
      await openColour(app, 1);
      for (const name of ['3', 'Mortgage', 'SellHouse1']) await tapAndWait(app, name);
      await tapAndWait(app, 'nextButton');
      const checks = [];
      await openColour(app, 2);
      for (const name of ['7', 'SellHotel']) await tapAndWait(app, name);
      checks.push(...(await checkAmounts(app)));
      assert.equal(checks.length, 3);
      const totalText = await app.text('finalTotal');
      await tapAndWait(app, 'nextButton');
      const start = await app.text('salaryValue');

      await reloadToOffer(app);
      assert.match(await app.text('Players'), new RegExp(`^3 players\\s+·\\s+START RM${start}$`));
      assert.equal(await app.page.locator('[data-name="Tokens"] > *').count(), 3, 'the three tokens');
      await shot(app, 'resume-offer-eng');
      await continueGame(app);

      assert.equal(await app.text('salaryValue'), start);
      assert.ok(await app.isShown('calcReminder'), 'calculation mode is on');
      await openColour(app, 1);
      assert.deepEqual((await checkAmounts(app)).sort(), [...checks].sort(), 'every entry is back');
      assert.equal(await app.text('finalTotal'), totalText);
      await tapAndWait(app, '4');
      await tapAndWait(app, 'Mortgage');
      assert.equal((await checkAmounts(app)).length, 4, 'the calculation goes on');
      await tapAndWait(app, 'exitButton');
      assert.ok(await app.advanceUntil('colorButtonsParent', 2));

      await tapAndWait(app, 'OpenHistory');
      assert.ok((await historyRows(app)) >= 1, 'the ended calculation is in the history');
      assert.match(await app.text('HistoryPanel'), /Calculation ended, total RM\d+/);
      await shot(app, 'resume-history-eng');
      await tapAndWait(app, 'CloseHistory');

      await tapAndWait(app, 'ToggleMute');
      assert.match(await speakerIcon(app), /icon_mute\.svg/);
      await shot(app, 'resume-muted-eng');
      await pictureOptions(app, 'resume-options-eng');
      app.assertClean();
    } finally {
      await app.close();
    }
  });

  test('BM: a normal game with its history and muted sound goes on where it was', async () => {
    const app = await openSelection('bm');
    try {
      await playEdition(app, 'Seaside', 4);
      await shot(app, 'resume-game-bm');
      assert.match(await speakerIcon(app), /icon_sound\.svg/);
      await tapAndWait(app, 'ToggleMute');
      assert.match(await speakerIcon(app), /icon_mute\.svg/);
      await shot(app, 'resume-muted-bm');
      await app.advance(290);  // before the first X card: a condition change at least
      // Paused, nothing falls due between the count below and the leaving.
      await tapAndWait(app, 'TogglePause');
      const start = await app.text('salaryValue');
      await tapAndWait(app, 'OpenHistory');
      const rows = await historyRows(app);
      assert.ok(rows >= 1, `${rows} events`);
      await tapAndWait(app, 'CloseHistory');
      await app.setHidden(true);

      await reloadToOffer(app);
      assert.equal(await app.text('Question'), 'TERUSKAN\nPERMAINAN ANDA?');
      assert.match(await app.text('Players'), new RegExp(`^4 pemain\\s+·\\s+MULA RM${start}$`));
      await shot(app, 'resume-offer-bm');
      await continueGame(app);
      assert.equal(await app.text('salaryValue'), start);
      assert.match(await speakerIcon(app), /icon_mute\.svg/, 'still muted');
      await tapAndWait(app, 'OpenHistory');
      assert.equal(await historyRows(app), rows, 'the history came along');
      assert.match(await app.text('Title'), /SEJARAH/);
      await shot(app, 'resume-history-bm');
      await tapAndWait(app, 'CloseHistory');
      await pictureOptions(app, 'resume-options-bm');
      app.assertClean();
    } finally {
      await app.close();
    }
  });
});
