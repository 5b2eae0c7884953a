// The X card on the Game screen as a player meets it: it pops up large after
// the first wait, shrinks to a small card, explains itself the first time,
// opens on a tap and flies away on the next. In English and in BM.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { XCARD_FIRST_WAIT } from './support/timeline.mjs';
import { openGame } from './support/walks.mjs';

const LANGUAGES = [
  { code: 'eng', title: '\u2022   X CARD   \u2022', info: 'X CARD', openCard: 'OPEN X CARD', closeInfo: 'CLOSE INFO' },
  { code: 'bm', title: '\u2022   KAD X   \u2022', info: 'KAD X', openCard: 'BUKA KAD X', closeInfo: 'TUTUP INFO' },
];

// Counts the vibrations the page asks for.
function recordVibrations() {
  globalThis.vibrations = 0;
  navigator.vibrate = () => {
    globalThis.vibrations++;
    return true;
  };
}

const openCardGame = (language) => openGame('Classic', language.code, { init: recordVibrations });

const GAP_LINE = 'Invoked at StartCountdown with ';

const gapLines = (app) => app.lines().filter((line) => line.startsWith(GAP_LINE));

// Runs app time until the next gap is drawn (at most `limit` s), then to the
// moment its card pops up, so that the card is caught in its first frames.
// `before` is the number of gaps drawn before the wait. Returns the gap and
// the app time by which it was drawn (within the last second).
async function advanceToNextCard(app, limit, before = gapLines(app).length) {
  const start = app.now;
  while (gapLines(app).length === before) {
    assert.ok(app.now - start < limit, `no gap drawn within ${limit} s`);
    await app.advance(1);
  }
  const drawnBy = app.now;
  const gap = Number(gapLines(app)[before].slice(GAP_LINE.length));
  await app.advance(gap - 1.05);
  for (let step = 0; !(await app.isShown('mainButton')); step++) {
    assert.ok(step < 40, `no card ${gap} s after the gap was drawn`);
    await app.advance(0.05);
  }
  return { gap, drawnBy };
}

describe('X card on the Game screen', () => {
  for (const language of LANGUAGES) {
    test(`pops up, shrinks, explains itself, opens and closes (${language.code})`, async () => {
      const app = await openCardGame(language);
      try {
        const { gap, drawnBy } = await advanceToNextCard(app, 320);
        const after = drawnBy - app.gameOpenedAt;
        assert.ok(after >= XCARD_FIRST_WAIT && after < XCARD_FIRST_WAIT + 1, `first gap drawn by ${after} s after Game opened`);
        assert.ok(gap >= 180 && gap <= 300, `first gap ${gap}`);

        await app.advance(0.45);
        await app.screenshot(`xcard-large-${language.code}`);
        assert.equal(await app.page.evaluate(() => globalThis.vibrations), 1);

        await app.advance(1.3);
        await app.screenshot(`xcard-small-${language.code}`);
        assert.equal(await app.isShown('CurrentAction'), false, 'the small card shows its front');

        await app.advance(1.2);
        await app.waitFor('infoParent');
        assert.equal((await app.text('infoTitle')).trim(), language.info);
        assert.equal(await app.text('openCard'), language.openCard);
        assert.equal(await app.text('closeInfo'), language.closeInfo);
        await app.screenshot(`xcard-explanation-${language.code}`);

        await app.tap('mainButton');
        await app.advance(1);
        await app.waitFor('CurrentAction');
        assert.equal(await app.text('titleText'), language.title);
        const instruction = await app.text('CurrentAction');
        assert.ok(instruction.length > 20, `instruction read: ${instruction}`);
        await app.screenshot(`xcard-opened-${language.code}`);

        await app.tap('mainButton');
        await app.advance(1);
        assert.equal(await app.isShown('mainButton'), false, 'the card is gone');
        assert.equal(await app.isShown('infoParent'), false, 'its explanation went with it');
        assert.ok(app.lines().some((line) => line.startsWith('Invoked at StartCountdown with ')));
        assert.deepEqual(app.errors, []);
      } finally {
        await app.close();
      }
    });
  }

  test('a later card of the same run comes without the explanation', async () => {
    const app = await openCardGame(LANGUAGES[0]);
    try {
      await advanceToNextCard(app, 320);
      await app.advance(2);
      await app.tap('mainButton');
      await app.advance(1);
      const drawn = gapLines(app).length;
      await app.tap('mainButton');
      const closed = app.now;
      const { gap, drawnBy } = await advanceToNextCard(app, 1, drawn);
      assert.ok(gap >= 180 && gap <= 300 && drawnBy - closed <= 1, `next gap ${gap}, drawn at the close`);
      await app.advance(4);
      assert.equal(await app.isShown('infoParent'), false);
    } finally {
      await app.close();
    }
  });
});
