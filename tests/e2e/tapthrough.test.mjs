// A returning player at the table taps through whatever only makes them wait
// (the logo, the Selection entrance, the edition's intro, the news) and reads
// a title deed within 10 s of launch; the same way with no taps keeps every
// wait as it was. Both walks on app time, with the moments printed.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openApp } from './support/app.mjs';
import { COVER_LIFTS, FADER_GONE, INTRO, SCREEN_OPENS } from './support/timeline.mjs';
import { returningPlayer, tapSegment } from './support/walks.mjs';

const STEP = 0.1;
const READABLE_WITHIN = 10;

// Runs app time in small steps until a tap at the element's middle would
// reach it (the engine's own hit test says so); returns that app time.
async function reachable(app, name, limit = 40) {
  for (let t = 0; t < limit; t += STEP) {
    const takes = await app.page.evaluate((n) => {
      const node = [...document.querySelectorAll(`[data-name="${n}"]`)].find((e) => e.checkVisibility());
      if (!node) return false;
      const box = node.getBoundingClientRect();
      const id = document.getElementById('stage').ktHitTest(box.x + box.width / 2, box.y + box.height / 2);
      const hit = [...document.querySelectorAll('#stage .n')].find((e) => e.ktId === id);
      return !!hit && (hit === node || node.contains(hit) || hit.contains(node));
    }, name);
    if (takes) return app.now;
    await app.advance(STEP);
  }
  throw new Error(`${name} never took taps within ${limit} s`);
}

// The deed is readable when its land cost shows and its exit takes a finger.
async function deedReadable(app) {
  await reachable(app, 'ExitPressed');
  assert.match(await app.text('Caption0'), /LAND COST/);
  return app.now;
}

test('a returning player taps through to a readable title deed within 10 s', async () => {
  const app = await openApp({ storage: returningPlayer() });
  try {
    const moments = {};
    await app.advance(0.2);
    await app.tap('SkipLogo');
    moments.selection = await reachable(app, 'SkipEntrance');
    await app.tap('SkipEntrance');
    moments.editions = await reachable(app, 'Classic');
    await app.tap('Classic');
    await app.tap('4', { nth: 0 });
    moments.count = app.now;
    await reachable(app, 'NormalPlay');
    await app.tap('NormalPlay');
    moments.intro = await reachable(app, 'SkipIntro');
    await app.tap('SkipIntro');
    moments.game = await reachable(app, 'mortgageButton');
    await tapSegment(app, 1);
    await app.advance(0.2);
    await app.tap('SkipNews');
    moments.deed = await deedReadable(app);
    console.log(`tapping through: ${Object.entries(moments).map(([k, v]) => `${k} ${v.toFixed(1)} s`).join(', ')}`);
    assert.ok(moments.deed <= READABLE_WITHIN, `a readable title deed at ${moments.deed} s`);
    await app.screenshot('tapthrough-deed');
    app.assertClean();
  } finally {
    await app.close();
  }
});

test('with no taps every wait stays as it was', async () => {
  const app = await openApp({ storage: returningPlayer() });
  try {
    const moments = {};
    moments.selection = await reachable(app, 'SkipEntrance');
    assert.ok(Math.abs(moments.selection - FADER_GONE) < 0.2, `Selection takes taps at ${moments.selection} s`);
    moments.editions = await reachable(app, 'Classic');
    assert.ok(moments.editions >= COVER_LIFTS - 0.05, `the editions take taps at ${moments.editions} s`);
    await app.tap('Classic');
    await app.tap('4', { nth: 0 });
    await reachable(app, 'NormalPlay');
    await app.tap('NormalPlay');
    // The intro takes taps once its fade has gone; the Game screen once its own has.
    const introAt = await reachable(app, 'SkipIntro');
    moments.game = await reachable(app, 'mortgageButton');
    const lasted = moments.game - introAt;
    // Classic waits its length and half a second more; the two fades cancel out.
    assert.ok(lasted >= INTRO.Classic + 0.5 - 0.2, `the intro lasts its length: ${lasted} s`);
    await tapSegment(app, 1);
    const tapped = app.now;
    await app.advance(1.5);
    assert.equal(await app.text('SkipHint'), 'Tap to skip', 'the news says a tap skips it');
    await app.screenshot('skiphint-eng-412x915-news');
    moments.deed = await deedReadable(app);
    assert.ok(moments.deed - tapped > 4.5, `the news and the face take their time: ${moments.deed - tapped} s`);
    console.log(`no taps: ${Object.entries(moments).map(([k, v]) => `${k} ${v.toFixed(1)} s`).join(', ')}`);
    app.assertClean();
  } finally {
    await app.close();
  }
});

// A phone that asks for less motion gets short animations until OPTIONS says
// otherwise: the logo and the entrance each last about a second.
test('a phone that asks for less motion starts with short animations', async () => {
  const app = await openApp({ storage: returningPlayer(), reducedMotion: 'reduce' });
  try {
    const editions = await reachable(app, 'Classic');
    assert.ok(editions < 4, `the editions take taps at ${editions} s`);
    await app.tap('OpenInfo');
    await app.advance(0.5);
    assert.equal(await app.text('SwitchShortAnimations'), 'SHORT ANIMATIONSON');
    await app.tap('SwitchShortAnimations');
    assert.equal(await app.text('SwitchShortAnimations'), 'SHORT ANIMATIONSOFF');
    assert.match(await app.page.evaluate(() => localStorage.getItem('kotaran')), /ShortAnimations\ts\tFalse/);
    app.assertClean();
  } finally {
    await app.close();
  }
});

// Whether the hint of the wait on show is drawn, and within the window.
async function hintShown(app) {
  const box = await app.page.evaluate(() => {
    const node = [...document.querySelectorAll('[data-name="SkipHint"]')].find((e) => e.checkVisibility());
    if (!node) return null;
    const r = node.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
  });
  if (!box) return false;
  const { width, height } = app.page.viewportSize();
  assert.ok(box.left >= 0 && box.right <= width && box.bottom <= height, 'inside the window');
  assert.ok(box.bottom > height * 0.8, 'at the foot of the screen');
  return true;
}

const HINTS = [
  { code: 'eng', text: 'Tap to skip' },
  { code: 'bm', text: 'Ketik untuk langkau' },
];
const PHONES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];

// A second into each wait a new player is told that a tap skips it; once
// they have skipped one, no wait says it again, in this run or the next.
describe('"Tap to skip"', () => {
  for (const lang of HINTS) {
    for (const phone of PHONES) {
      test(`${lang.code} ${phone.name}: on the waits until one is skipped, then never, across a reload`, async () => {
        const app = await openApp({ storage: returningPlayer(lang.code), viewport: phone.viewport });
        const shots = `skiphint-${lang.code}-${phone.name}`;
        try {
          await app.advanceTo(0.9);
          assert.equal(await hintShown(app), false, 'not at once');
          await app.advanceTo(1.1);
          assert.ok(await hintShown(app), 'on the logo a second in');
          assert.equal(await app.text('SkipHint'), lang.text);
          await app.advance(1.5);
          await app.screenshot(`${shots}-logo`);
          await app.advanceTo(SCREEN_OPENS + 1.1);
          assert.ok(await hintShown(app), 'on the Selection entrance');
          await app.advance(1);
          await app.screenshot(`${shots}-entrance`);
          await app.tap('SkipEntrance');
          assert.equal(await hintShown(app), false, 'gone with the wait');
          assert.match(await app.page.evaluate(() => localStorage.getItem('kotaran')), /SkipLearned\ts\tTrue/);
          await app.tap('Classic');
          await app.tap('4', { nth: 0 });
          await app.advance(3.5);
          await app.tap('NormalPlay');
          await app.advance(1.5);
          assert.ok(await app.isShown('SkipIntro'));
          assert.equal(await hintShown(app), false, 'not on the intro');

          await app.reload();
          await app.advance(1.5);
          assert.ok(await app.isShown('SkipLogo'));
          assert.equal(await hintShown(app), false, 'not on the next launch');
          await app.advanceTo(SCREEN_OPENS + 1.5);
          assert.ok(await app.isShown('SkipEntrance'));
          assert.equal(await hintShown(app), false);
          app.assertClean();
        } finally {
          await app.close();
        }
      });
    }
  }
});
