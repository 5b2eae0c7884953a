// On the smallest phone (360 x 640), a phone held sideways (915 x 412) and two
// tablets (768 x 1024 upright, 1280 x 800 sideways), in both languages, every
// screen and pop-up: every text at least 14 CSS px and every tap target at
// least 44 x 44 CSS px, as measured on the page. A failure lists the
// offenders. SIZES_SHAPE=915x412 runs one shape.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { EVERY_SCREEN } from './support/screens.mjs';

const SHAPES = ['360x640', '915x412', '768x1024', '1280x800']
  .filter((name) => !process.env.SIZES_SHAPE || process.env.SIZES_SHAPE === name)
  .map((name) => {
    const [width, height] = name.split('x').map(Number);
    return { name, viewport: { width, height } };
  });
const MIN_TEXT = 14;
const MIN_TARGET = 44;

// In the page: the shown texts and buttons smaller than the rules, with
// their rendered sizes.
function offenders([minText, minTarget]) {
  const out = [];
  const shown = (el) => el.checkVisibility({ opacityProperty: true, visibilityProperty: true });
  const where = (node) => node.closest('.n')?.dataset.name ?? '?';
  for (const p of document.querySelectorAll('#stage .p')) {
    if (!shown(p) || !p.textContent.trim()) continue;
    const box = p.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) continue;
    // Whatever scales the text (the stage, a pop-up's own scale) shows in its box.
    const scale = box.width / p.offsetWidth;
    const runs = p.children.length ? [...p.children] : [p];
    for (const run of runs) {
      if (!run.textContent.trim()) continue;
      const px = parseFloat(getComputedStyle(run).fontSize) * scale;
      if (px < minText - 0.01) out.push(`text ${where(p)} "${run.textContent.trim().slice(0, 30)}" ${px.toFixed(1)} px`);
    }
  }
  for (const node of document.querySelectorAll('#stage .n[role="button"]')) {
    if (!shown(node)) continue;
    // A button may take taps past its box through a clear child named TapArea.
    const area = node.querySelector(':scope > [data-name="TapArea"]');
    const own = node.getBoundingClientRect();
    const extra = area ? area.getBoundingClientRect() : own;
    const box = { width: Math.max(own.width, extra.width), height: Math.max(own.height, extra.height) };
    if (box.width < 1 || box.height < 1) continue;
    if (box.width < minTarget - 0.01 || box.height < minTarget - 0.01)
      out.push(`button ${node.dataset.name} ${box.width.toFixed(1)} x ${box.height.toFixed(1)} px`);
  }
  return out;
}

for (const shape of SHAPES) {
  describe(`sizes at ${shape.name}`, () => {
    for (const language of ['eng', 'bm']) {
      for (const screen of EVERY_SCREEN) {
        test(`${screen.name} (${language})`, async () => {
          const app = await screen.reach(language, { viewport: shape.viewport });
          try {
            const found = await app.page.evaluate(offenders, [MIN_TEXT, MIN_TARGET]);
            await app.screenshot(`sizes-${shape.name}-${language}-${screen.name}`);
            assert.deepEqual(found, [], `too small on ${screen.name} at ${shape.name}`);
          } finally {
            await app.close();
          }
        });
      }
    }
  });
}
