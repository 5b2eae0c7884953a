// The mortgage calculator on a phone, in English and in BM: the selector of
// the end-game button, the first calculation with its guide, then a second one
// over two colours (a mortgage and sales, a removal with YES and one with NO,
// the total) that ends with EXIT. Screenshots of the selector, the guide's
// pages, the section, a list of four checks, the rent drop-down and the
// removal dialog.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame, tapSegment } from './support/walks.mjs';

const LANGUAGES = [
  { code: 'Eng', language: 'eng', total: 'Total', exitToMenu: 'Exit to', remove: 'Remove?' },
  { code: 'BM', language: 'bm', total: 'Jumlah', exitToMenu: 'Keluar ke', remove: 'Keluarkan?' },
];

// An amount as the app writes it ("1,790"), read back.
const amount = (text) => Number(text.replace(/,/g, ''));

// The amounts of the checks on show, top first.
async function checkAmounts(app) {
  const amounts = await app.page
    .locator('[data-name="buttonContentParent"] [data-name="CheckButton"]:visible [data-name="Amount"]')
    .allTextContents();
  return amounts.map(amount);
}

async function total(app, lang) {
  const text = (await app.text('finalTotal')).replace(/\s+/g, ' ');
  const match = text.match(new RegExp(`^${lang.total} = RM ([\\d,]+)$`));
  assert.ok(match, `total label reads "${text}"`);
  return amount(match[1]);
}

async function assertTotalIsTheChecks(app, lang) {
  const amounts = await checkAmounts(app);
  assert.equal(await total(app, lang), amounts.reduce((a, b) => a + b, 0), `total of ${amounts}`);
}

async function tapCheck(app, index) {
  await app.tap('CheckButton', { nth: index });
  await app.advance(0.5);
}

async function tapAndWait(app, name, seconds = 0.5) {
  await app.tap(name);
  await app.advance(seconds);
}

async function openColour(app, segment) {
  await tapSegment(app, segment);
  await app.advance(1.5);
  assert.ok(await app.isShown('transactionParent'), `segment ${segment} opens in calculation mode`);
}

describe('the mortgage calculator', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code}: the selector, the guide, then two colours with removals and EXIT`, async () => {
      const app = await openGame('Classic', lang.language);
      try {
        await app.advance(1.5);

        await tapAndWait(app, 'endGameBtnImg');
        assert.match(await app.text('ExitScene'), new RegExp(lang.exitToMenu));
        await app.screenshot(`calc-selector-${lang.code}`);
        await tapAndWait(app, 'CloseCalculatorSelection');
        assert.ok(!(await app.isShown('calculatorSelector')));

        // The first calculation of the run, with the guide.
        await tapAndWait(app, 'mortgageButton');
        assert.ok(await app.isShown('calcReminder'));
        await openColour(app, 1);
        const steps = [['3'], ['Mortgage'], ['SellHouse1']];
        for (let page = 0; page < 4; ++page) {
          assert.ok(await app.isShown(`calcWizards${page}`), `guide page ${page}`);
          await app.screenshot(`calc-guide${page}-${lang.code}`);
          for (const name of steps[page] ?? []) await tapAndWait(app, name);
        }
        await tapAndWait(app, 'nextButton');
        await openColour(app, 2);
        assert.ok(await app.isShown('calcWizards4'), 'guide page 4');
        await app.screenshot(`calc-guide4-${lang.code}`);
        await tapAndWait(app, 'exitButton');
        assert.ok(!(await app.isShown('calcReminder')));

        // A second calculation, without the guide.
        await tapAndWait(app, 'mortgageButton');
        await openColour(app, 1);
        assert.ok(!(await app.isShown('calcWizards')));
        await app.screenshot(`calc-section-${lang.code}`);
        await tapAndWait(app, '3');
        await tapAndWait(app, 'Mortgage');
        await tapAndWait(app, '5');
        await tapAndWait(app, 'SellHouse3');
        await assertTotalIsTheChecks(app, lang);
        await tapAndWait(app, 'nextButton');
        assert.ok(await app.isShown('calcReminder'), 'the banner stays between colours');

        await openColour(app, 2);
        assert.equal((await checkAmounts(app)).length, 2, 'the earlier checks come back');
        await tapAndWait(app, '7');
        await tapAndWait(app, 'SellHotel');
        await tapAndWait(app, '6');
        await tapAndWait(app, 'Mortgage');
        const four = await checkAmounts(app);
        assert.equal(four.length, 4);
        await assertTotalIsTheChecks(app, lang);
        await app.screenshot(`calc-checks-${lang.code}`);

        await tapAndWait(app, 'OpenDropdown', 1);
        await app.screenshot(`calc-rent-${lang.code}`);
        await tapAndWait(app, 'OpenDropdown', 1);

        // NO changes nothing.
        await tapCheck(app, 2);
        assert.ok(await app.isShown('yesNoParent'));
        assert.equal(await app.text('QuestionBar'), lang.remove);
        await app.screenshot(`calc-remove-${lang.code}`);
        await tapAndWait(app, 'CancelRemoval');
        assert.ok(!(await app.isShown('yesNoParent')));
        assert.deepEqual(await checkAmounts(app), four);

        // YES takes the check and its amount away.
        const before = await total(app, lang);
        await tapCheck(app, 1);
        await tapAndWait(app, 'yesButton');
        assert.deepEqual(await checkAmounts(app), [four[0], four[2], four[3]]);
        assert.equal(await total(app, lang), before - four[1]);
        await assertTotalIsTheChecks(app, lang);

        await tapAndWait(app, 'exitButton');
        assert.ok(!(await app.isShown('transactionParent')));
        assert.ok(!(await app.isShown('calcReminder')));
        assert.ok(await app.advanceUntil('colorButtonsParent', 2));
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});
