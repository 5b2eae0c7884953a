// The pause on the Game screen and the condition on show, as a table meets
// them: a break of an hour changes nothing, the game goes on from where it
// stood, and the condition in force is always there to read. Upright and
// sideways, in English and in BM.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openGame } from './support/walks.mjs';

const SHAPES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];

const LANGUAGES = [
  { code: 'eng', paused: 'PAUSED', stable: 'The economy is stable' },
  { code: 'bm', paused: 'DIJEDA', stable: 'Ekonomi stabil' },
];

const changes = (app) =>
  app.lines().filter((line) => line.startsWith('current condition: ') || line.startsWith('Adjusted salary: ') || line === 'AC activated');

describe('Pause and the condition on show', () => {
  for (const shape of SHAPES) {
    for (const language of LANGUAGES) {
      test(`an hour paused changes nothing, then the game goes on (${shape.name}, ${language.code})`, async () => {
        const app = await openGame('Classic', language.code, { viewport: shape.viewport });
        try {
          assert.equal(await app.text('conditionName'), language.stable);
          await app.screenshot(`condition-${shape.name}-${language.code}`);

          await app.tap('TogglePause');
          await app.advance(0.5);
          assert.equal(await app.text('PausedText'), language.paused);
          await app.screenshot(`paused-${shape.name}-${language.code}`);
          const start = await app.text('salaryValue');
          const before = changes(app).length;
          await app.advance(3600);
          assert.equal(changes(app).length, before, 'no condition, START or X card while paused');
          assert.equal(await app.text('salaryValue'), start);
          assert.ok(await app.isShown('pausedBadge'));

          await app.tap('TogglePause');
          assert.equal(await app.isShown('pausedBadge'), false);
          for (let t = 0; t < 300 && !changes(app).some((l) => l.startsWith('current condition: ')); t += 5) await app.advance(5);
          const line = changes(app).find((l) => l.startsWith('current condition: '));
          assert.ok(line, 'the economy runs again');
          await app.advance(13);  // the change's sound lock, so that a tap is the player's
          assert.notEqual(await app.text('conditionName'), '', 'the indicator follows the change');

          // In calculation mode the START countdown stays in sight over the banner.
          await app.tap('mortgageButton');
          await app.advance(1);
          if (await app.isShown('calcWizards')) await app.screenshot(`calc-guide-over-${shape.name}-${language.code}`);
          let counting = false;
          for (let t = 0; t < 320 && !counting; t += 1) {
            await app.advance(1);
            counting = await app.isShown('salaryCountdownRound');
          }
          assert.ok(counting, 'the countdown shows in calculation mode');
          await app.screenshot(`calc-countdown-${shape.name}-${language.code}`);
          assert.deepEqual(app.errors, []);
        } finally {
          await app.close();
        }
      });
    }
  }
});
