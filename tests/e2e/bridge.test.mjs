// The web runtime on the stand-in app's scenes: how the element tree becomes
// DOM nodes, how input reaches the core, and how the frame loop and the app's
// clock behave.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { openFixture } from './support/app.mjs';

// Counts the page's animation frames and timers, installed before the app.
// Counts the animation-frame and timer callbacks that run: a timer the loop
// replaces before it is due (the window's size told again, say) is not work.
function countScheduling() {
  const counts = { frames: 0, timers: 0 };
  globalThis.schedulingCounts = counts;
  const raf = window.requestAnimationFrame.bind(window);
  const timeout = window.setTimeout.bind(window);
  window.requestAnimationFrame = (fn) =>
    raf((...args) => {
      counts.frames++;
      return fn(...args);
    });
  window.setTimeout = (fn, ms, ...rest) =>
    timeout(
      (...args) => {
        counts.timers++;
        return typeof fn === 'function' ? fn(...args) : undefined;
      },
      ms,
      ...rest,
    );
}

describe('the tree as DOM nodes', () => {
  let app;
  before(async () => {
    app = await openFixture('Bridge');
  });
  after(() => app.close());

  test('every node carries its name and tag and nests like the elements', async () => {
    const child = await app.page.evaluate(() => {
      const node = document.querySelector('[data-name="Child"]');
      const { left, top, transform } = node.style;
      return { parent: node.parentElement.dataset.name, tag: node.getAttribute('data-tag'), left, top, transform };
    });
    // Placed by its transform alone, so that moving it needs no layout.
    assert.deepEqual(child, { parent: 'Parent', tag: '', left: '', top: '', transform: 'translate(50px, 50px)' });
    const parentBox = await app.node('Parent').boundingBox();
    const childBox = await app.node('Child').boundingBox();
    const scale = parentBox.width / 400;
    assert.ok(Math.abs(childBox.x - parentBox.x - 50 * scale) < 1);
    assert.ok(Math.abs(childBox.y - parentBox.y - 50 * scale) < 1);
  });

  test('rich-text runs become spans with their size, colour, weight and slant', async () => {
    const spans = await app.page.evaluate(() =>
      [...document.querySelectorAll('[data-name="Markup"] span')].map((s) => ({
        text: s.textContent,
        weight: s.style.fontWeight,
        style: s.style.fontStyle,
        color: s.style.color,
        size: s.style.fontSize,
      })),
    );
    const byText = Object.fromEntries(spans.map((s) => [s.text, s]));
    assert.equal(byText.Bold.weight, '700');
    assert.equal(byText.italic.style, 'italic');
    assert.equal(byText.red.color, 'rgb(238, 39, 50)');
    assert.equal(byText.big.size, '70px');
    assert.equal(byText.small.size, '50px', 'no run is drawn below the smallest readable size');
  });

  test('texts keep tabs, line breaks and runs of blanks exactly', async () => {
    const shown = await app.page.evaluate(() => {
      const p = document.querySelector('[data-name="Spacing"] .p');
      return { text: p.textContent, whiteSpace: getComputedStyle(p).whiteSpace };
    });
    assert.deepEqual(shown, { text: 'a\tb  c   d\nsecond line', whiteSpace: 'pre-wrap' });
  });

  test('markup in a text stays text', async () => {
    const hostile = await app.page.evaluate(() => {
      const node = document.querySelector('[data-name="Hostile"]');
      return { text: node.textContent, elements: node.querySelectorAll('script, img').length };
    });
    assert.equal(hostile.text, '<script>alert(1)</script><img src=x onerror=alert(2)>&amp;');
    assert.equal(hostile.elements, 0);
    assert.deepEqual(app.errors, []);
  });

  test('pictures: tinted as a mask, plain as a rounded rectangle, drawn from data, untinted as an image', async () => {
    const looks = await app.page.evaluate(() => {
      const layer = (name) => document.querySelector(`[data-name="${name}"] > .i`);
      const tinted = layer('Tinted');
      const plain = document.querySelector('[data-name="Plain"]');
      return {
        tintedMask: tinted.style.maskImage || tinted.style.webkitMaskImage,
        tintedColor: tinted.style.backgroundColor,
        plainColor: plain.style.backgroundColor,
        plainRound: plain.style.borderRadius,
        plainLayer: plain.querySelector('.i') !== null,
        drawn: layer('Drawn').getAttribute('src').slice(0, 24),
        full: layer('Full').getAttribute('src'),
      };
    });
    assert.match(looks.tintedMask, /art\/icon_close\.svg/);
    assert.equal(looks.tintedColor, 'rgb(238, 39, 50)');
    assert.equal(looks.plainColor, 'rgb(40, 160, 90)');
    assert.equal(looks.plainRound, '30px');
    assert.equal(looks.plainLayer, false);
    assert.equal(looks.drawn, 'data:image/svg+xml;chars');
    assert.equal(looks.full, '../dist/art/icon_close.svg');
  });

  test('hidden elements and everything below them are not displayed', async () => {
    assert.equal(await app.isShown('Hidden'), false);
    assert.equal(await app.isShown('HiddenChild'), false);
    assert.equal(await app.page.locator('[data-name="Hidden"]').count(), 1);
  });

  test('a button that is not tappable looks disabled; an ambient motion runs in CSS', async () => {
    const state = await app.page.evaluate(() => ({
      disabled: document.querySelector('[data-name="Disabled"]').classList.contains('disabled'),
      counter: document.querySelector('[data-name="Counter"]').classList.contains('disabled'),
      motion: document.querySelector('[data-name="Pulse"]').dataset.motion,
      animation: getComputedStyle(document.querySelector('[data-name="Pulse"]')).animationName,
    }));
    assert.deepEqual(state, { disabled: true, counter: false, motion: 'pulse', animation: 'kt-pulse' });
    // Half way through a pulse the element is at its largest, about its own
    // centre: it stays in place.
    const [still, pulsing] = await app.page.evaluate(() => {
      const pulse = document.querySelector('[data-name="Pulse"]');
      const [motion] = pulse.getAnimations();
      motion.pause();
      const centre = (at) => {
        motion.currentTime = at;
        const r = pulse.getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2, r.width];
      };
      return [centre(0), centre(600)];
    });
    assert.ok(pulsing[2] > still[2] * 1.05, `the pulse grows it: ${still[2]} to ${pulsing[2]}`);
    assert.ok(Math.abs(pulsing[0] - still[0]) < 0.5 && Math.abs(pulsing[1] - still[1]) < 0.5, `centre ${still} to ${pulsing}`);
    await app.page.evaluate(() => document.querySelector('[data-name="Pulse"]').getAnimations()[0].play());
  });
});

describe('input', () => {
  let app;
  before(async () => {
    app = await openFixture('Bridge');
  });
  after(() => app.close());

  test('taps by touch, mouse and pen each reach the button once', async () => {
    const before = Number((await app.text('TapCount')).split(' ')[1]);
    for (const by of ['touch', 'mouse', 'pen']) await app.tap('Counter', { by });
    assert.equal(await app.text('TapCount'), `taps ${before + 3}`);
  });

  test('a press that is released over another element is no tap', async () => {
    const before = await app.text('TapCount');
    const from = await app.centre('Counter');
    const to = await app.centre('Stored');
    await app.page.mouse.move(from.x, from.y);
    await app.page.mouse.down();
    await app.page.mouse.move(to.x, to.y, { steps: 4 });
    await app.page.mouse.up();
    await app.advance(0.1);
    assert.equal(await app.text('TapCount'), before);
  });

  test('Escape and the back gesture are the back key, and back keeps the app open', async () => {
    const url = app.page.url();
    await app.escape();
    await app.back();
    await app.advance(0.1);
    assert.match(await app.text('Keys'), /^back 2 /);
    assert.equal(app.page.url(), url);
    await app.back();
    await app.advance(0.1);
    assert.match(await app.text('Keys'), /^back 3 /);
  });

  test('the space key and five touches at once reach the per-frame steps', async () => {
    await app.space();
    await app.touches(5);
    await app.advance(0.1);
    assert.match(await app.text('Keys'), / space 1 touches 0 five 1$/);
  });
});

describe('frame loop and clock', () => {
  test('an idle screen runs no animation frames and no timer until its next call', async () => {
    const app = await openFixture('Idle', { init: countScheduling });
    try {
      await app.advance(30);
      const counts = await app.page.evaluate(() => ({ ...globalThis.schedulingCounts }));
      assert.ok(counts.frames <= 1, `frames: ${counts.frames} (one waits for the first paint)`);
      assert.ok(counts.timers <= 2, `timers: ${counts.timers}`);
      await app.page.evaluate(() => Object.assign(globalThis.schedulingCounts, { frames: 0, timers: 0 }));
      await app.advance(30);
      const later = await app.page.evaluate(() => ({ ...globalThis.schedulingCounts }));
      assert.deepEqual(later, { frames: 0, timers: 0 });
    } finally {
      await app.close();
    }
  });

  test('animation runs on animation frames', async () => {
    const app = await openFixture('Animated', { init: countScheduling });
    try {
      await app.advance(1);
      const counts = await app.page.evaluate(() => ({ ...globalThis.schedulingCounts }));
      assert.ok(counts.frames >= 30, `frames: ${counts.frames}`);
      const place = () => app.page.evaluate(() => document.querySelector('[data-name="Mover0"]').getBoundingClientRect().top);
      const top = await place();
      await app.advance(0.5);
      assert.notEqual(await place(), top);
    } finally {
      await app.close();
    }
  });

  test('while the page is hidden the clock stands still, and it goes on without a burst', async () => {
    const app = await openFixture('Bridge');
    try {
      await app.advance(3.5);
      assert.equal(await app.text('Ticks'), 'ticks 3');
      await app.setHidden(true);
      await app.advance(120);
      await app.setHidden(false);
      assert.equal(await app.text('Ticks'), 'ticks 3');
      await app.advance(1);
      assert.equal(await app.text('Ticks'), 'ticks 4');
    } finally {
      await app.close();
    }
  });
});

describe('stage', () => {
  const shapes = [
    { name: 'phone', viewport: { width: 412, height: 915 } },
    { name: 'tablet', viewport: { width: 800, height: 1280 } },
    { name: 'landscape', viewport: { width: 915, height: 412 } },
  ];
  for (const { name, viewport } of shapes) {
    test(`fills a ${name} screen and centres the portrait column (folded in two halves if short) in it`, async () => {
      const app = await openFixture('Bridge', { viewport });
      try {
        const box = await app.page.evaluate(() => {
          const stage = document.querySelector('#stage').getBoundingClientRect();
          const r = document.querySelector('[data-name="Screen"]').getBoundingClientRect();
          const root = document.scrollingElement;
          return {
            stage: [stage.x, stage.y, stage.width, stage.height],
            x: r.x, y: r.y, w: r.width, h: r.height,
            scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight,
          };
        });
        const near = (a, b) => Math.abs(a - b) < 1;
        assert.ok(box.stage.every((v, i) => near(v, [0, 0, viewport.width, viewport.height][i])), 'the stage is the window');
        // One column of 1242 units, 2208 to 2730 of them tall, as large as fits;
        // where that is smaller than on a 360-wide phone and two halves of
        // the column side by side (1380 units tall) are larger, those.
        const column = Math.min(viewport.width / 1242, viewport.height / 2208);
        const halves = Math.min(viewport.width / 2484, viewport.height / 1380);
        const folded = column < 360 / 1242 && halves > column;
        const scale = box.w / (folded ? 2484 : 1242);
        assert.ok(near(scale, folded ? halves : column), `scale ${scale}`);
        if (folded) assert.ok(near(box.h, Math.min(viewport.height, 2208 * scale)), `folded height ${box.h}`);
        else assert.ok(box.h >= 2208 * scale - 1 && box.h <= 2730 * scale + 1, `column height ${box.h}`);
        assert.ok(box.w <= viewport.width + 1 && box.h <= viewport.height + 1, 'the column fits');
        assert.ok(near(box.x, (viewport.width - box.w) / 2) && near(box.y, (viewport.height - box.h) / 2), 'centred');
        assert.equal(box.scrolls, false);
        await app.screenshot(`stage-${name}`);
      } finally {
        await app.close();
      }
    });
  }
});
