// The end of a game on a phone, in English and in BM: a quick play for three,
// END GAME, the end-game calculator, each player's asset sheet with cash and
// two title deeds (one with houses, one mortgaged), FINISH and the ranking; a
// normal play, whose players pick their tokens on the calculator; and the cash
// counter. Screenshots of the calculator, a sheet's both tabs, the
// building panel, a blocked entry with its marker, the ranking and the counter.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, openSelection, playEdition, playQuickEdition } from './support/walks.mjs';

// An amount as the app writes it: its thousands grouped by commas.
const rm = (amount) => amount.toLocaleString('en-US');

const LANGUAGES = [
  {
    code: 'Eng', language: 'eng', owned: 'OWNED:', mortgaged: 'MORTGAGED:', cash: 'TOTAL:',
    colours: { red: 'RED', blue: 'BLUE', green: 'GREEN' }, question: 'END THE GAME?',
    winner: (name, total) => `WINNER: ${name} with RM${rm(total)}`,
    tie: (names, total) => `TIE FOR WINNER: ${names.join(' and ')}, RM${rm(total)} each`,
  },
  {
    code: 'BM', language: 'bm', owned: 'DIMILIKI:', mortgaged: 'DIGADAI:', cash: 'JUMLAH:',
    colours: { red: 'MERAH', blue: 'BIRU', green: 'HIJAU' }, question: 'TAMATKAN PERMAINAN?',
    winner: (name, total) => `PEMENANG: ${name} dengan RM${rm(total)}`,
    tie: (names, total) => `PEMENANG SERI: ${names.join(' dan ')}, RM${rm(total)} seorang`,
  },
];
const SHAPES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];

// What each player holds at the end, in the order they chose their tokens.
const PLAYERS = [
  { name: 'red', notes: { 1000: 1, 100: 2 }, houses: ['KANGAR', 2], mortgaged: 'BATU PAHAT', rank: '2' },
  { name: 'blue', notes: { 500: 1 }, houses: ['SIBU', 1], mortgaged: 'BUTTERWORTH', rank: '3' },
  { name: 'green', notes: { 1000: 3 }, houses: ['TAIPING', 1], mortgaged: 'SANDAKAN', rank: '1' },
];
// Land, house and mortgage values of those Classic title deeds.
const DEEDS = { KANGAR: [450, 350], 'BATU PAHAT': [450, 350], SIBU: [750, 350], BUTTERWORTH: [750, 350], TAIPING: [750, 350], SANDAKAN: [1050, 350] };

function worth(player) {
  const cash = Object.entries(player.notes).reduce((sum, [value, count]) => sum + Number(value) * count, 0);
  const [deed, houses] = player.houses;
  const deeds = DEEDS[deed][0] + houses * DEEDS[deed][1];
  const mortgage = DEEDS[player.mortgaged][0] / 2;
  return { cash, deeds, mortgage, total: cash + deeds + mortgage };
}

async function tapAndWait(app, name, seconds = 0.4) {
  await app.tap(name);
  await app.advance(seconds);
}

// A player's card: its button is the colour set's, inside the card.
async function openCard(app, name) {
  await app.tap(name, { inside: true });
  await app.advance(0.6);
}

// A tap on `child` inside the shown element `parent`, aimed at the child's
// middle and checked like any other tap.
async function tapIn(app, parent, child) {
  const outer = await app.node(parent).boundingBox();
  const inner = await app.page.locator(`[data-name="${parent}"]:visible [data-name="${child}"]:visible`).first().boundingBox();
  const at = [(inner.x + inner.width / 2 - outer.x) / outer.width, (inner.y + inner.height / 2 - outer.y) / outer.height];
  await app.tap(parent, { at, inside: true });
  await app.advance(0.3);
}

async function cardText(app, player, field) {
  return (await app.page.locator(`[data-name="parentHolder"] > [data-name="${player}"] [data-name="${field}"]`).first().textContent()) ?? '';
}

// Drawn as a button that takes no taps (pale), or as it is.
async function drawnDisabled(app, name) {
  return app.node(name).evaluate((node) => node.classList.contains('disabled'));
}

async function fillSheet(app, lang, player, shots) {
  await openCard(app, player.name);
  assert.equal(await app.text('playerName'), lang.colours[player.name], 'the header says whose sheet it is');
  for (const [value, count] of Object.entries(player.notes))
    for (let i = 0; i < count; i++) await tapIn(app, value, 'Plus');
  const { cash } = worth(player);
  assert.equal((await app.text('totalCashAmountText')).replace(/\s+/g, ' '), `${lang.cash} RM${rm(cash)}`);
  if (shots) await app.screenshot(`endgame-sheet-cash-${lang.code}`);
  await tapAndWait(app, 'propertyPanelBtn');
  const [deed, houses] = player.houses;
  await tapAndWait(app, deed);
  await tapAndWait(app, 'propertyYesBtn');
  assert.equal(await drawnDisabled(app, 'propertyYesBtn'), false, 'the chosen YES looks chosen, not switched off');
  assert.ok(await app.isShown('Chosen'), 'and wears its tick');
  await tapAndWait(app, 'houseBtnObj');
  for (let i = 1; i < houses; i++) await tapAndWait(app, 'houseAddBtn');
  if (shots) await app.screenshot(`endgame-building-${lang.code}`);
  await tapAndWait(app, 'BuildingPanelClosed');
  await tapAndWait(app, player.mortgaged);
  await tapAndWait(app, 'propertyYesBtn');
  await tapAndWait(app, 'mortgageBtnObj');
  await tapAndWait(app, 'BuildingPanelClosed');
  assert.equal(await app.text('totalTDText'), `1 ${lang.owned}`);
  assert.equal(await app.text('totalMGText'), `1 ${lang.mortgaged}`);
  if (shots) await app.screenshot(`endgame-sheet-deeds-${lang.code}`);
  await tapAndWait(app, 'FinishedInput', 0.6);
}

// The picture the shown element draws, once the browser has it (up to 2 s).
async function loadedPicture(app, name) {
  for (let tries = 0; tries < 20; tries++) {
    const state = await app.node(name).evaluate((node) => {
      const img = node.querySelector(':scope > img');
      return img && img.complete && img.naturalWidth > 0 ? img.src.replace(/^.*\/|\.svg$/g, '') : '';
    });
    if (state) return state;
    await app.page.waitForTimeout(100);
  }
  return '';
}

describe('end of the game', () => {
  for (const lang of LANGUAGES) {
    for (const shape of SHAPES) {
      test(`${lang.code} at ${shape.name}: END GAME asks first, and NO goes on with the game`, async () => {
        const app = await openGame('Classic', lang.language, { viewport: shape.viewport });
        try {
          await tapAndWait(app, 'endGameBtnImg', 0.6);
          await tapAndWait(app, 'EndGameCalc', 0.6);
          assert.equal(await app.text('QuestionText'), lang.question);
          assert.ok(!(await app.isShown('EndGameCalculator')), 'nothing has ended yet');
          await app.screenshot(`endgame-question-${shape.name}-${lang.code}`);
          const changes = () => app.lines().filter((line) => line.startsWith('current condition: ')).length;
          const before = changes();
          await tapAndWait(app, 'KeepPlaying', 0.6);
          assert.ok(!(await app.isShown('calculatorSelector')));
          assert.ok(await app.isShown('colorButtonsParent'), 'back to the wheel');
          await app.advance(200);
          assert.ok(changes() > before, 'the economy runs on');
          app.assertClean();
        } finally {
          await app.close();
        }
      });

      // Two players: red ends with more than blue, or both with the same.
      for (const tie of [false, true]) {
        test(`${lang.code} at ${shape.name}: the winner line${tie ? ' for a tie' : ''}`, async () => {
          const app = await openSelection(lang.language, { viewport: shape.viewport });
          try {
            await playQuickEdition(app, 'Classic', 2);
            await tapAndWait(app, 'endGameBtnImg', 0.6);
            await tapAndWait(app, 'EndGameCalc', 0.6);
            await tapAndWait(app, 'OpenEndGameCalculator', 0.6);
            for (const [name, notes] of [['red', 2], ['blue', tie ? 2 : 1]]) {
              await openCard(app, name);
              for (let i = 0; i < notes; i++) await tapIn(app, '1000', 'Plus');
              if (shape.name === '360x640' && name === 'red' && !tie) await app.screenshot(`endgame-sheet-header-${lang.code}`);
              await tapAndWait(app, 'FinishedInput', 0.6);
            }
            const expected = tie ? lang.tie([lang.colours.red, lang.colours.blue], 2000) : lang.winner(lang.colours.red, 2000);
            assert.equal(await app.text('winnerLine'), expected);
            assert.ok(!(await app.isShown('hint')));
            await app.screenshot(`endgame-winner-${tie ? 'tie-' : ''}${shape.name}-${lang.code}`);
            app.assertClean();
          } finally {
            await app.close();
          }
        });
      }
    }

    test(`${lang.code}: quick play for three, three sheets and the ranking`, async () => {
      const app = await openSelection(lang.language);
      try {
        await playQuickEdition(app, 'Classic', 3);
        await tapAndWait(app, 'endGameBtnImg', 0.6);
        await tapAndWait(app, 'EndGameCalc', 0.6);
        await tapAndWait(app, 'OpenEndGameCalculator', 0.6);
        assert.ok(!(await app.isShown('TokenChoiceHeader')), 'quick play chose the tokens');
        for (const player of PLAYERS) assert.ok(await app.isShown(player.name), `${player.name}'s card`);
        assert.equal(await loadedPicture(app, 'header'), `endcalc_${lang.code}`);
        await app.screenshot(`endgame-calculator-${lang.code}`);

        for (const [i, player] of PLAYERS.entries()) await fillSheet(app, lang, player, i === 0);

        // Red's title deed is blocked on blue's sheet, with red's marker.
        await openCard(app, 'blue');
        await tapAndWait(app, 'propertyPanelBtn');
        assert.ok(await app.page.locator('[data-name="blue"]:visible [data-name="KANGAR"] [data-name="TokenMarkerRed"]').isVisible());
        await app.screenshot(`endgame-blocked-${lang.code}`);
        await tapAndWait(app, 'FinishedInput', 0.6);

        for (const player of PLAYERS) {
          const w = worth(player);
          assert.equal(await cardText(app, player.name, 'cashText'), rm(w.cash));
          assert.equal(await cardText(app, player.name, 'propertyText'), rm(w.deeds));
          assert.equal(await cardText(app, player.name, 'mortgageText'), rm(w.mortgage));
          assert.equal(await cardText(app, player.name, 'totalText'), rm(w.total));
          const rank = app.page.locator(`[data-name="parentHolder"] > [data-name="${player.name}"] [data-name="Rank"]:visible`);
          assert.equal(await rank.textContent(), player.rank, `${player.name}'s rank`);
        }
        assert.equal(await app.text('winnerLine'), lang.winner(lang.colours.green, worth(PLAYERS[2]).total));
        assert.ok(!(await app.isShown('hint')), 'the hint goes once everyone has finished');
        await app.screenshot(`endgame-ranking-${lang.code}`);

        await tapAndWait(app, 'menuBtn');
        assert.ok(await app.isShown('Yes'), 'the menu button asks before leaving');
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    test(`${lang.code}: after a normal play the players pick their tokens first`, async () => {
      const app = await openSelection(lang.language);
      try {
        await playEdition(app, 'Classic', 3);
        await tapAndWait(app, 'endGameBtnImg', 0.6);
        await tapAndWait(app, 'EndGameCalc', 0.6);
        await tapAndWait(app, 'OpenEndGameCalculator', 0.6);
        assert.ok(await app.isShown('TokenChoiceHeader'));
        assert.equal(await loadedPicture(app, 'header'), `endcalc_${lang.code}`);
        await app.screenshot(`endgame-tokens-${lang.code}`);
        for (const token of ['ClsYellow', 'ClsBlack', 'ClsWhite']) {
          assert.ok(!(await app.isShown('yellow')), 'no card before every player has a token');
          await tapAndWait(app, token);
        }
        assert.ok(!(await app.isShown('TokenChoiceHeader')));
        for (const card of ['yellow', 'black', 'white']) assert.ok(await app.isShown(card), `${card}'s card`);
        await app.screenshot(`endgame-picked-${lang.code}`);
        app.assertClean();
      } finally {
        await app.close();
      }
    });

    test(`${lang.code}: the cash counter sums notes`, async () => {
      const app = await openGame('Classic', lang.language);
      try {
        await tapAndWait(app, 'endGameBtnImg', 0.6);
        await tapAndWait(app, 'OpenCashCounter', 0.6);
        for (const [row, sign] of [['100', 'Plus'], ['100', 'Plus'], ['50', 'Plus'], ['20', 'Plus'], ['20', 'Minus']])
          await tapIn(app, row, sign);
        assert.equal(await app.text('totalText'), 'RM250');
        const count = (row) => app.page.locator(`[data-name="endGameParent"] [data-name="${row}"] [data-name="Count"]`).textContent();
        assert.equal(await count('20'), '0', 'counted up and down');
        assert.equal(await count('500'), '0', 'never counted');
        await app.screenshot(`endgame-counter-${lang.code}`);
        await tapAndWait(app, 'ExitPressed');
        assert.ok(!(await app.isShown('endGameParent')));
        assert.ok(app.lines().includes('Total Cash: 250'));
        assert.ok(await app.isShown('colorButtonsParent'), 'back to the wheel');
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});
