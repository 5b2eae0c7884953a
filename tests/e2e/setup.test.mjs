// The mode selection as a table of players meets it on a phone: the count,
// normal or quick play, the quick-play reminder with its pictures in the
// sentence, the tokens appearing, each player's hand and cash, the summary,
// the houses and immunity pages, and PLAY through the intro to the Game
// screen. In English and in BM, with screenshots of every page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { COUNT_PAGE_TURNS, PAGE_OPENS, TOKENS_REVEALED as REVEAL } from './support/timeline.mjs';
import { chooseCount, openModeSelection, openSelection } from './support/walks.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    count: 'SELECT NUMBER OF PLAYERS',
    normal: 'NORMAL PLAY',
    quick: 'QUICK PLAY',
    header: (n) => `PLAYER ${n} PLEASE\nSELECT\nYOUR TOKEN`,
    collect: 'COLLECT',
    ready: 'Be sure all players are ready!',
  },
  {
    code: 'bm',
    count: 'PILIH BILANGAN PEMAIN',
    normal: 'MAIN BIASA',
    quick: 'MAIN PANTAS',
    header: (n) => `PEMAIN ${n} SILA\nPILIH\nTOKEN ANDA`,
    collect: 'KUMPUL',
    ready: 'Pastikan semua pemain bersedia!',
  },
];

// From the next button to the tokens taking taps: a slot every 0.2 s, then the hint for 4.5 s.
const CASH_LINE = /^\+ RM \d{1,3}(,\d{3})*$/;

// A later run on Selection past its entrance, the Classic edition tapped.
async function openPanel(lang) {
  const app = await openSelection(lang.code);
  await openModeSelection(app, 'Classic');
  return app;
}

// The runs of blanks in the reminder's sentence, and the pictures that fill
// them, in page pixels.
function reminderGaps(app, label) {
  return app.page.evaluate((name) => {
    const node = [...document.querySelectorAll(`[data-name="${name}"]`)].find((n) => n.offsetParent);
    const gaps = [];
    const walker = document.createTreeWalker(node, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      for (const run of text.textContent.matchAll(/ {10,}/g)) {
        const range = document.createRange();
        range.setStart(text, run.index);
        range.setEnd(text, run.index + run[0].length);
        const box = range.getBoundingClientRect();
        gaps.push({ x: box.x, y: box.y, w: box.width, h: box.height });
      }
    }
    const boxOf = (picture) => {
      const box = [...document.querySelectorAll(`[data-name="${picture}"]`)].find((n) => n.offsetParent).getBoundingClientRect();
      return { x: box.x, y: box.y, w: box.width, h: box.height };
    };
    return { gaps, deeds: boxOf('Deeds'), money: boxOf('Money') };
  }, label);
}

function assertInGap(picture, gap, what) {
  const centre = picture.x + picture.w / 2;
  assert.ok(Math.abs(centre - (gap.x + gap.w / 2)) < gap.w * 0.15, `${what} centred in its gap`);
  assert.ok(picture.w <= gap.w, `${what} no wider than its gap`);
  const middle = picture.y + picture.h / 2;
  assert.ok(Math.abs(middle - (gap.y + gap.h / 2)) < gap.h, `${what} on the gap's line`);
}

async function tapFirstToken(app) {
  for (let i = 0; i < 6; i++) {
    if (await app.isShown(`Token${i}`)) {
      await app.tap(`Token${i}`);
      return;
    }
  }
  assert.fail('no token left to tap');
}

// Every player picks a token and looks at their hand; returns the cash lines.
async function dealEveryone(app, lang, players, shots) {
  const cash = [];
  for (let p = 1; p <= players; p++) {
    assert.equal(await app.text('selectTokenText'), lang.header(p));
    if (p === 2) await app.screenshot(`${shots}-choose-2`);
    await tapFirstToken(app);
    await app.advance(1);
    assert.equal(await app.text('collectText'), lang.collect);
    const line = await app.text('cashBalance');
    assert.match(line, CASH_LINE);
    cash.push(line);
    if (p === 1) await app.screenshot(`${shots}-hand`);
    await app.tap('nextPlayerButton');
    await app.advance(0.4);
  }
  await app.advance(1);
  return cash;
}

describe('the mode selection', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code}: quick play for 3 players, every page, then PLAY reaches the intro and the Game screen`, async () => {
      const app = await openPanel(lang);
      const shots = `setup-${lang.code}`;
      try {
        assert.equal(await app.text('selectPlayerText'), lang.count);
        await app.screenshot(`${shots}-count`);
        await app.tap('3');
        await app.advance(1.5);
        await app.screenshot(`${shots}-count-closing`);
        await app.advance(COUNT_PAGE_TURNS[3] + PAGE_OPENS + PAGE_OPENS + 0.1 - 1.5);
        assert.equal(await app.text('normalPlayText'), lang.normal);
        assert.equal(await app.text('quickPlayText'), lang.quick);
        await app.screenshot(`${shots}-mode`);

        await app.tap('QuickPlay');
        await app.advance(0.5);
        const label = lang.code === 'eng' ? 'reminderEngText' : 'reminderBMText';
        assert.match(await app.text(label), /15,000/);
        const { gaps, deeds, money } = await reminderGaps(app, label);
        assert.equal(gaps.length, 2, 'two runs of blanks');
        assertInGap(deeds, gaps[0], 'the title deeds');
        assertInGap(money, gaps[1], 'the bank notes');
        await app.screenshot(`${shots}-reminder`);

        await app.tap('nextButton');
        await app.advance(1);
        assert.equal(await app.isShown('nextButton'), false);
        await app.screenshot(`${shots}-reveal`);
        await app.advance(REVEAL - 1 + 0.1);
        assert.equal(await app.isShown('reminder'), false, 'the hint has gone');
        await app.screenshot(`${shots}-tokens`);
        const cash = await dealEveryone(app, lang, 3, shots);

        assert.equal(await app.text('finalReminderText'), lang.ready);
        for (let p = 1; p <= 3; p++) {
          assert.ok(await app.isShown(`Player${p}`), `player ${p} on the summary`);
          assert.equal(await app.page.locator(`[data-name="Player${p}"] [data-name="Cash"]:visible`).textContent(), cash[p - 1]);
        }
        await app.screenshot(`${shots}-summary-3`);
        await app.tap('ToHouse');
        await app.advance(0.5);
        assert.ok(await app.isShown('houseText'));
        await app.screenshot(`${shots}-houses`);
        await app.tap('ToImmunity');
        await app.advance(0.5);
        assert.ok(await app.isShown('immunityText'));
        await app.screenshot(`${shots}-immunity`);

        await app.tap('PlayPressed');
        await app.advance(2.5);
        assert.ok(await app.isShown('animParent'), 'the intro plays');
        assert.equal(await app.isShown('QuickPlayPage'), false);
        await app.advance(8);
        await app.waitFor('salaryValue');
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }

  for (const [lang, players] of [[LANGUAGES[0], 2], [LANGUAGES[1], 6]]) {
    test(`${lang.code}: quick play for ${players} players deals ${players < 5 ? 4 : 3} cards a hand and sums them up`, async () => {
      const app = await openPanel(lang);
      const shots = `setup-${lang.code}-${players}`;
      try {
        await chooseCount(app, players);
        await app.tap('QuickPlay');
        await app.advance(0.5);
        await app.tap('nextButton');
        await app.advance(REVEAL + 0.1);
        await dealEveryone(app, lang, players, shots);
        const cards = await app.page.locator('[data-name="Player1"] [data-name^="Header"]:visible').count();
        assert.equal(cards, players < 5 ? 4 : 3);
        await app.screenshot(`setup-${lang.code}-summary-${players}`);
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }

  test('eng: normal play for 6 players goes through the intro to the Game screen', async () => {
    const app = await openPanel(LANGUAGES[0]);
    try {
      await chooseCount(app, 6);
      await app.tap('NormalPlay');
      await app.advance(2.5);
      assert.ok(await app.isShown('animParent'), 'the intro plays');
      await app.advance(8);
      await app.waitFor('salaryValue');
      app.assertClean();
    } finally {
      await app.close();
    }
  });
});

// Whether a tap at the middle of the shown element reaches it, as the engine's hit test says.
function takesTaps(app, name) {
  return app.page.evaluate((n) => {
    const node = [...document.querySelectorAll(`[data-name="${n}"]`)].find((e) => e.checkVisibility());
    if (!node) return false;
    const box = node.getBoundingClientRect();
    const id = document.getElementById('stage').ktHitTest(box.x + box.width / 2, box.y + box.height / 2);
    const hit = [...document.querySelectorAll('#stage .n')].find((e) => e.ktId === id);
    return !!hit && (hit === node || node.contains(hit));
  }, name);
}

const PHONES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];

describe("the mode selection's close button", () => {
  for (const lang of LANGUAGES) {
    for (const phone of PHONES) {
      test(`${lang.code} ${phone.name}: at the top left of every page, named, and it closes the panel`, async () => {
        const app = await openSelection(lang.code, { viewport: phone.viewport });
        const shots = `modeclose-${lang.code}-${phone.name}`;
        try {
          await openModeSelection(app, 'Classic');
          const label = await app.node('CloseModeSelect').getAttribute('aria-label');
          assert.equal(label, lang.code === 'eng' ? 'Close' : 'Tutup', 'named for screen readers');
          const onEveryPage = async (page) => {
            assert.ok(await takesTaps(app, 'CloseModeSelect'), `the close button takes taps on the ${page} page`);
            const close = await app.node('CloseModeSelect').boundingBox();
            const info = await app.node('OpenInfo').boundingBox();
            assert.ok(close.x + close.width < info.x && Math.abs(close.y - info.y) < 2, 'top left, level with OPTIONS');
          };
          await onEveryPage('count');
          await app.screenshot(`${shots}-count`);
          await chooseCount(app, 2);
          await onEveryPage('mode');
          await app.tap('QuickPlay');
          await app.advance(0.5);
          await onEveryPage('reminder');
          await app.tap('nextButton');
          await app.advance(1.2);
          await onEveryPage('token reveal');
          await app.screenshot(`${shots}-reveal`);
          await app.advance(REVEAL);
          for (let p = 1; p <= 2; p++) {
            await onEveryPage('token choice');
            await tapFirstToken(app);
            await app.advance(1);
            await onEveryPage('hand');
            if (p === 1) await app.screenshot(`${shots}-hand`);
            await app.tap('nextPlayerButton');
            await app.advance(1.5);
          }
          await onEveryPage('summary');
          await app.screenshot(`${shots}-summary`);
          await app.tap('ToHouse');
          await onEveryPage('houses');
          await app.tap('ToImmunity');
          await onEveryPage('immunity');
          await app.tap('CloseModeSelect');
          await app.advance(0.7);
          assert.equal(await app.isShown('selectPlayerText'), false, 'the panel is gone');
          assert.equal(await app.isShown('CloseModeSelect'), false);
          assert.ok(await takesTaps(app, 'Classic'), 'the editions take taps again');
          await openModeSelection(app, 'Grand');
          await app.back();
          await app.advance(0.7);
          assert.equal(await app.isShown('selectPlayerText'), false, 'the back key does the same');
          app.assertClean();
        } finally {
          await app.close();
        }
      });
    }
  }
});
