// What the browser's storage holds survives a second window and a damaged
// line. Two windows of the app on one phone (the installed app and a browser
// tab): the one that opens second while the other plays the kept game says so
// instead of offering it, and what it saves (the sound switch) never removes
// the game; when the first window dies without an event, the game is offered
// again. The notice is pictured in English and BM at 360x640. A NUL in an
// early line costs that line only.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FADE, INFO_OPENS, LOGO_ENDS, SCREEN_OPENS } from './support/timeline.mjs';
import { openGame, openSelection, playEdition } from './support/walks.mjs';

const SMALL_PHONE = { width: 360, height: 640 };
const OFFER_OPENS = 0.3;
const NOTICE = {
  eng: 'This game is open in another window',
  bm: 'Permainan ini dibuka di tetingkap lain',
};

const stored = (app) => app.page.evaluate(() => localStorage.getItem('kotaran') ?? '');

// A second window up to the end of the logo, where the offer would open.
async function secondWindow(app) {
  const other = await app.openWindow();
  await other.advanceTo(LOGO_ENDS + OFFER_OPENS + 0.1);
  return other;
}

describe('a second window of the app', () => {
  for (const language of ['eng', 'bm']) {
    test(`${language}: the kept game open in another window is not offered there`, async () => {
      const app = await openSelection(language, { viewport: SMALL_PHONE });
      try {
        await playEdition(app, 'Classic');
        await app.advance(30);
        assert.match(await stored(app), /^GameInProgress\t/m, 'the game is kept');

        const other = await secondWindow(app);
        assert.ok(await other.isShown('OtherWindowPanel'), 'the notice after the logo');
        assert.equal(await other.isShown('ContinuePanel'), false, 'no offer');
        assert.equal(await other.text('Question'), NOTICE[language]);
        await other.page.waitForLoadState('networkidle');
        await other.screenshot(`windows-other-window-${language}`);
        if (language === 'bm') return;

        // The second window goes on to the editions and switches the sound off.
        await other.tap('LeaveGameElsewhere');
        assert.ok(await other.advanceUntil('Classic', SCREEN_OPENS + 20), 'on to the editions');
        await other.advance(15);
        await other.tap('OpenInfo');
        await other.advance(INFO_OPENS + 0.2);
        await other.tap('SwitchSound');
        const afterSwitch = await stored(other);
        assert.match(afterSwitch, /^Muted\ts\tTrue$/m);
        assert.match(afterSwitch, /^GameInProgress\t/m, 'the game is still kept');

        // The first window plays on and saves without undoing the switch.
        await app.advance(120);
        const played = await stored(app);
        assert.notEqual(played, afterSwitch, 'the first window saved meanwhile');
        assert.match(played, /^Muted\ts\tTrue$/m);

        await app.closeWithoutAnEvent();
        assert.equal(await stored(other), played, 'nothing written as the first window went');
        await other.reload();
        await other.advanceTo(LOGO_ENDS + OFFER_OPENS + 0.1);
        assert.ok(await other.isShown('ContinuePanel'), 'the game is offered once its window is gone');
        await other.tap('Yes');
        assert.ok(await other.advanceUntil('salaryValue', 3), 'Yes opens the Game screen');
        await other.advance(FADE + 0.1);
        assert.match(await other.page.locator('[data-name="ToggleMute"]:visible').first().innerHTML(), /icon_mute\.svg/,
          'the sound switched in the second window stays off');
        other.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});

describe('a damaged stored line', () => {
  test('a NUL in an early value drops that line with one warning and keeps the game', async () => {
    const app = await openGame('Classic');
    try {
      await app.advance(30);
      const kept = await stored(app);
      assert.match(kept, /^GameInProgress\t/m);
      // Damaged while the app is gone: nothing of it is written on the way out.
      await app.page.evaluate((text) => {
        window.addEventListener('visibilitychange', (event) => event.stopImmediatePropagation(), true);
        localStorage.setItem('kotaran', 'Broken\ts\tbefore\0after\n' + text);
      }, kept);
      await app.reload();
      await app.advanceTo(LOGO_ENDS + OFFER_OPENS + 0.1);
      assert.ok(await app.isShown('ContinuePanel'), 'the game is offered');
      assert.deepEqual(app.lines('warning'), ['Something wrong with KeyValueStore: unreadable stored lines dropped']);
      await app.tap('Yes');
      assert.ok(await app.advanceUntil('salaryValue', 3), 'Yes opens the Game screen');
      assert.doesNotMatch(await stored(app), /Broken/, 'the damaged line is gone at the next save');
      assert.deepEqual(app.errors, []);
    } finally {
      await app.close();
    }
  });
});
