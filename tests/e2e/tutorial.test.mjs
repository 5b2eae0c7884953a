// The tutorial on a phone. A first launch from empty storage walks the logo,
// the language choice and the welcome pages, the tutorial's welcome pop-up,
// the edition step on Selection, the Game screen's steps and a title deed's,
// and lands on the player count of that edition with the tutorial done, in
// English and in BM. A
// returning player replays the Selection and Game screens' steps from the
// OPTIONS panel. Screenshots of every kind of step.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';
import { FADE, FADER_GONE, INFO_OPENS, WELCOME_PAGE } from './support/timeline.mjs';
import { openSelection, playEdition, tapSegment } from './support/walks.mjs';

const LANGUAGES = [
  {
    code: 'eng',
    button: 'Eng',
    welcome: "Let's begin the tutorial!",
    selection: 'Select a version of KOTARAN to play with.',
    start: /value of the 'START' space/,
    endTitle: 'END OF TUTORIAL',
    endSubtitle: 'Have Fun!',
    skip: 'SKIP',
  },
  {
    code: 'bm',
    button: 'BM',
    welcome: 'Mari mulakan tutorial!',
    selection: 'Pilih versi KOTARAN untuk bermain bersama.',
    start: /nilai petak 'MULA'/,
    endTitle: 'TUTORIAL TAMAT',
    endSubtitle: 'Berseronoklah!',
    skip: 'LANGKAU',
  },
];

describe('the first-run tutorial', () => {
  for (const lang of LANGUAGES) {
    test(`${lang.code}: welcome pages, Selection, the Game screen and a title deed, then the player count`, async () => {
      const app = await openApp();
      try {
        await app.advanceTo(FADER_GONE + 0.1);
        await app.tap(lang.button);
        await app.advance(WELCOME_PAGE + 0.5);
        for (let next = 1; await app.isShown(String(next)); next++) {
          await app.tap(String(next));
          await app.advance(0.6);
        }
        await app.tap('FinalScreen');
        assert.ok(await app.advanceUntil('Button', 3), 'the tutorial welcome pop-up');
        await app.advance(1);
        assert.equal(await app.text('Heading'), lang.welcome);
        await app.screenshot(`tutorial-${lang.code}-welcome`);

        await app.tap('Button');
        await app.advance(0.6);
        assert.equal(await app.isShown('Heading'), false, 'the pop-up is gone');
        assert.equal(await app.isShown('wizards0'), false);
        await app.advance(1.0);
        assert.ok(await app.isShown('wizards0'), 'the edition step 1.5 s after the button');
        assert.equal(await app.page.locator('[data-name="wizards0"] [data-name="Text"]').textContent(), lang.selection);
        assert.equal(await app.text('SkipTutorial'), lang.skip, 'the tutorial offers its way out');
        await app.advance(1.2);
        await app.screenshot(`tutorial-${lang.code}-selection`);

        await app.tap('Classic');
        assert.equal(await app.advanceUntil('NormalPlay', 1.5), false, 'no mode selection in the tutorial');
        assert.ok(await app.advanceUntil('startValueWiz', 20), 'the START value step');
        assert.match(await app.text('startValueWiz'), lang.start);
        await app.advance(1.2);
        await app.screenshot(`tutorial-${lang.code}-start`);

        await app.tap('NextWizard');
        await app.advance(1.2);
        assert.ok(await app.isShown('mortgageWiz'), 'the calculator step');
        await app.screenshot(`tutorial-${lang.code}-calculator`);

        await app.tap('NextWizard');
        await app.advance(1.2);
        assert.ok(await app.isShown('wizards2'), 'the colour wheel step');
        await app.screenshot(`tutorial-${lang.code}-wheel`);

        await tapSegment(app, 1);
        await app.advance(1.5);
        assert.ok(await app.isShown('ThreeLand'), 'the colour opens its title deed');
        assert.equal(await app.isShown('wizards3'), false);
        await app.advance(2.7);
        assert.ok(await app.isShown('wizards3'), 'the condition step 4 s after the tap');
        assert.ok(await app.advanceUntil('tdWizNextButton', 2));
        await app.advance(1);
        await app.screenshot(`tutorial-${lang.code}-deed3`);
        for (let step = 4; step <= 8; step++) {
          await app.tap('tdWizNextButton');
          await app.advance(1.2);
          assert.ok(await app.isShown(`wizards${step}`), `title-deed step ${step}`);
          await app.screenshot(`tutorial-${lang.code}-deed${step}`);
        }
        assert.equal(await app.text('titleDeedSwapLang9'), lang.endTitle);
        assert.equal(await app.text('Subtitle'), lang.endSubtitle);

        await app.tap('tdWizNextButton');
        // The player is left where they were going: the player count of the
        // edition chosen, with no game begun or kept yet.
        await app.advance(FADE + FADE + 0.6);
        assert.ok(await app.isShown('selectPlayerText'), 'the mode selection at the player count');
        assert.ok(await app.isShown('CloseModeSelect'));
        assert.equal(await app.isShown('salaryValue'), false, 'no Game screen');
        for (const step of ['startValueWiz', 'mortgageWiz', 'wizards2', 'SkipTutorial']) {
          assert.equal(await app.isShown(step), false, `no ${step} any more`);
        }
        assert.equal(app.lines().some((line) => line.startsWith('Invoked SwitchCondition')), false, 'no economy');
        await app.screenshot(`tutorial-${lang.code}-end`);
        const stored = await app.page.evaluate(() => localStorage.getItem('kotaran'));
        assert.match(stored, /Wizard\ts\tFalse/);
        assert.doesNotMatch(stored, /GameInProgress/, 'nothing kept');
        app.assertClean();
      } finally {
        await app.close();
      }
    });
  }
});

test('a returning player replays the Selection and Game screens from OPTIONS', async () => {
  const app = await openSelection('eng');
  try {
    await app.tap('OpenInfo');
    await app.advance(INFO_OPENS + 0.1);
    await app.tap('ActivateScreenWizard');
    await app.advance(1.8);
    assert.ok(await app.isShown('wizards0'));
    assert.ok(await app.isShown('screenWizExit'));
    await app.screenshot('tutorial-replay-selection');
    await app.tap('screenWizExit');
    await app.advance(0.3);
    assert.equal(await app.isShown('wizards0'), false);
    assert.equal(await app.isShown('screenWizExit'), false);

    await playEdition(app, 'Classic');
    assert.ok(await app.isShown('colorButtonsParent'));
    await app.advance(1.5);
    await app.tap('OpenInfo');
    await app.advance(INFO_OPENS + 0.1);
    await app.tap('ActivateScreenWizard');
    await app.advance(1.8);
    assert.ok(await app.isShown('startValueWiz'));
    await app.tap('NextWizard');
    await app.advance(1.2);
    await app.tap('NextWizard');
    await app.advance(1.2);
    assert.ok(await app.isShown('screenWizExit'));
    assert.match(await app.text('wizards2'), /press exit button/);
    await app.screenshot('tutorial-replay-wheel');
    await app.tap('screenWizExit');
    await app.advance(0.3);
    assert.equal(await app.isShown('wizards2'), false);
    assert.ok(app.lines().includes('Restarted'), 'the X-card clock restarts');
    await app.advance(1);
    await app.screenshot('tutorial-replay-wheel-after');
    app.assertClean();
  } finally {
    await app.close();
  }
});
