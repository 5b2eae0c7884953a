// The X card on the Game screen as a player meets it: it pops up large after
// the first wait, shrinks to a small card, explains itself the first time,
// opens on a tap and flies away on the next. In English and in BM.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { XCARD_FIRST_WAIT } from './support/timeline.mjs';
import { openGame } from './support/walks.mjs';

const LANGUAGES = [
  { code: 'eng', title: '\u2022   X CARD   \u2022', info: 'X CARD', openCard: 'OPEN X CARD', closeInfo: 'CLOSE INFO', tap: 'TAP TO OPEN' },
  { code: 'bm', title: '\u2022   KAD X   \u2022', info: 'KAD X', openCard: 'BUKA KAD X', closeInfo: 'TUTUP INFO', tap: 'KETIK UNTUK BUKA' },
];

const SHAPES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];

// The smallest size, in CSS pixels as drawn (the stage's scaling included),
// of any text within the shown element of that name.
function drawnTextSize(app, name) {
  return app.page.evaluate((selector) => {
    const node = [...document.querySelectorAll(selector)].find((n) => n.checkVisibility());
    const scale = node.getBoundingClientRect().width / node.offsetWidth;
    let size = Infinity;
    for (const el of [node, ...node.querySelectorAll('*')]) {
      const ownText = [...el.childNodes].some((c) => c.nodeType === Node.TEXT_NODE && c.textContent.trim());
      if (ownText) size = Math.min(size, parseFloat(getComputedStyle(el).fontSize));
    }
    return size * scale;
  }, `[data-name="${name}"]`);
}

// Counts the vibrations the page asks for.
function recordVibrations() {
  globalThis.vibrations = 0;
  navigator.vibrate = () => {
    globalThis.vibrations++;
    return true;
  };
}

const openCardGame = (language, options = {}) => openGame('Classic', language.code, { init: recordVibrations, ...options });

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

  // Whenever the player taps the card as it pops up, its instruction is there
  // to read at full size until the next tap, on an upright phone and a
  // sideways one.
  for (const shape of SHAPES) {
    for (const language of LANGUAGES) {
      test(`tapped as it pops up, it stays open and readable (${shape.name}, ${language.code})`, async () => {
        const app = await openCardGame(language, { viewport: shape.viewport });
        try {
          let drawn = 0;
          for (const after of [0.1, 0.5, 0.9]) {
            await advanceToNextCard(app, drawn === 0 ? 320 : 2, drawn);
            if (after === 0.5) {
              assert.equal(await app.text('TapToOpenText'), language.tap);
              await app.screenshot(`xcard-popped-${shape.name}-${language.code}`);
            }
            await app.advance(after);
            await app.tap('mainButton');
            await app.advance(3);
            assert.ok(await app.isShown('CurrentAction'), `opened at ${after} s, still open 3 s later`);
            const size = await drawnTextSize(app, 'CurrentAction');
            assert.ok(size >= 14, `the instruction drawn at ${size.toFixed(1)} px`);
            if (after === 0.1) await app.screenshot(`xcard-tapped-early-${shape.name}-${language.code}`);
            drawn = gapLines(app).length;
            await app.tap('mainButton');
            await app.advance(1);
            assert.equal(await app.isShown('mainButton'), false, 'the next tap closes it');
          }
          assert.deepEqual(app.errors, []);
        } finally {
          await app.close();
        }
      });
    }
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
