// The app on four shapes of window (a small and a tall phone, a tablet, a
// phone held sideways), in English and in BM: Selection, OPTIONS, Game, a
// title deed and an X card fill the window with no bands (their backgrounds
// and dims cover it), and nothing that can be read or tapped lies outside it.
// Screenshots of each, in build/e2e-shots/shape-*.png.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EVERY_SCREEN } from './support/screens.mjs';

const SHAPES = [
  { name: '360x640', viewport: { width: 360, height: 640 } },
  { name: '412x915', viewport: { width: 412, height: 915 } },
  { name: '768x1024', viewport: { width: 768, height: 1024 } },
  { name: '915x412', viewport: { width: 915, height: 412 } },
];
const SCREENS = ['selection', 'options-selection', 'game', 'title-deed', 'x-card'];

// In the page: whether the shown background and dims cover the window, and
// what shown text or button reaches past its edges.
function fit() {
  const w = innerWidth, h = innerHeight;
  const shown = (el) => el.checkVisibility({ opacityProperty: true, visibilityProperty: true });
  const covers = (r) => r.left <= 0.5 && r.top <= 0.5 && r.right >= w - 0.5 && r.bottom >= h - 0.5;
  const backgrounds = [...document.querySelectorAll('[data-name="Background"] > .i')].filter(shown);
  const outside = [];
  for (const el of document.querySelectorAll('#stage .p, #stage .n[role="button"]')) {
    if (!shown(el) || !el.textContent.trim() && !el.matches('[role="button"]')) continue;
    const r = el.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) continue;
    // A full-window button (a skip) or a dim reaches past the edges by design.
    if (r.width >= w && r.height >= h) continue;
    if (r.left < -1 || r.top < -1 || r.right > w + 1 || r.bottom > h + 1) {
      outside.push(`${el.closest('.n').dataset.name} at ${r.left.toFixed(0)},${r.top.toFixed(0)} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
    }
  }
  return { background: backgrounds.length > 0 && backgrounds.every((b) => covers(b.getBoundingClientRect())), outside };
}

describe('shapes of window', () => {
  for (const shape of SHAPES) {
    for (const language of ['eng', 'bm']) {
      for (const screen of EVERY_SCREEN.filter((s) => SCREENS.includes(s.name))) {
        test(`${screen.name} at ${shape.name} (${language})`, async () => {
          const app = await screen.reach(language, { viewport: shape.viewport });
          try {
            await app.screenshot(`shape-${shape.name}-${language}-${screen.name}`);
            const found = await app.page.evaluate(fit);
            assert.equal(found.background, true, 'the background covers the window');
            assert.deepEqual(found.outside, [], 'nothing cut at the edges');
          } finally {
            await app.close();
          }
        });
      }
    }
  }
});
