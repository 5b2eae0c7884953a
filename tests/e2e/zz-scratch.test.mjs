import { test } from 'node:test';
import { openGame } from './support/walks.mjs';
for (const vp of [{ width: 360, height: 640 }, { width: 915, height: 412 }]) {
  for (const lang of ['eng', 'bm']) {
    test(`shot ${vp.width} ${lang}`, async () => {
      const app = await openGame('Classic', lang, { viewport: vp });
      try {
        await app.advance(2);
        await app.screenshot(`zz-game-${vp.width}-${lang}`);
        await app.advance(600);
        await app.screenshot(`zz-game2-${vp.width}-${lang}`);
      } finally { await app.close(); }
    });
  }
}
