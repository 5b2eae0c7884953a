// A returning player at the table taps through whatever only makes them wait
// (the logo, the Selection entrance, the edition's intro, the news) and reads
// a title deed within 10 s of launch; the same way with no taps keeps every
// wait as it was. Both walks on app time, with the moments printed.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openApp } from './support/app.mjs';
import { COVER_LIFTS, FADER_GONE, INTRO } from './support/timeline.mjs';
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
