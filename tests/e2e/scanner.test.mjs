// The camera reading a QR code: Chromium's fake camera films a still picture
// of the app's own QR code of a join address (the viewer's scan of the
// host's invitation); the fixture's Peer scene reads it through the
// engine's scan service. Headless Chromium on Linux has no barcode detector
// for QR codes, so this reads with the jsQR decoder the app ships.
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startStaticServer } from '../../tools/web/static-server.mjs';
import { launchBrowser, repoRoot, shotsDir, webBuild } from './support/app.mjs';

const QR = 5, SCAN = 6, STOP = 7;
const WIDTH = 640, HEIGHT = 480;
const ADDRESS = 'https://192.168.1.23:8443/#join=AB12:CD34$EF56*GH78+IJ90-KL./MN OP';

async function openPeerScene(server, args = []) {
  const browser = await launchBrowser({ args });
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  const page = await context.newPage();
  await page.goto(new URL('fixture/?scene=Peer', server.url).href, { waitUntil: 'load' });
  await page.evaluate(() => globalThis.kotaranFixture);
  const call = (op, input = '') =>
    page.evaluate(
      async ([op, input]) => {
        const { mod, loop } = await globalThis.kotaranFixture;
        globalThis.peerInput = input;
        const result = mod._kt_fixture_peer(op, 0);
        loop.run();
        return result;
      },
      [op, input],
    );
  const note = async (kind) =>
    (await page.waitForFunction((kind) => (globalThis.peerNotes || []).find((n) => n.kind === kind), kind)).jsonValue();
  return { browser, page, call, note };
}

// One frame of a Y4M video: the code in black on white, 8 pixels a module.
function stillOfCode(rows) {
  const luma = Buffer.alloc(WIDTH * HEIGHT, 235);
  const scale = 8, left = (WIDTH - rows.length * scale) / 2, top = (HEIGHT - rows.length * scale) / 2;
  rows.forEach((row, y) =>
    [...row].forEach((module, x) => {
      if (module !== '1') return;
      for (let dy = 0; dy < scale; dy++) luma.fill(16, (top + y * scale + dy) * WIDTH + left + x * scale, (top + y * scale + dy) * WIDTH + left + (x + 1) * scale);
    }),
  );
  const chroma = Buffer.alloc((WIDTH / 2) * (HEIGHT / 2) * 2, 128);
  return Buffer.concat([Buffer.from(`YUV4MPEG2 W${WIDTH} H${HEIGHT} F10:1 Ip A1:1 C420jpeg\nFRAME\n`), luma, chroma]);
}

let server, plain, filming;
before(async () => {
  server = await startStaticServer({ root: webBuild, port: 0 });
  plain = await openPeerScene(server);
});
after(async () => {
  await Promise.all([plain?.browser.close(), filming?.browser.close()]);
  await server?.close();
});

test('with no camera to use the scan fails at once', async () => {
  await plain.call(SCAN);
  await plain.note('no camera');
  assert.equal(await plain.page.locator('video').count(), 0);
});

test('the camera reads the QR code of a join address and lets go when stopped', async () => {
  const version = await plain.call(QR, ADDRESS);
  assert.ok(version > 0);
  const rows = (await plain.page.evaluate(() => globalThis.peerNotes.filter((n) => n.kind === 'qr').at(-1).text))
    .trim()
    .split('\n');
  const dir = join(repoRoot, 'build/e2e-tmp');
  await mkdir(dir, { recursive: true });
  const video = join(dir, 'join-code.y4m');
  await writeFile(video, stillOfCode(rows));
  filming = await openPeerScene(server, [
    '--use-fake-ui-for-media-stream',
    '--use-fake-device-for-media-stream',
    `--use-file-for-fake-video-capture=${video}`,
  ]);
  await filming.call(SCAN);
  assert.equal((await filming.note('scanned')).text, ADDRESS);
  await mkdir(shotsDir, { recursive: true });
  await filming.page.screenshot({ path: join(shotsDir, 'scanner-reading.png') });
  await filming.call(STOP);
  assert.equal(await filming.page.locator('video').count(), 0);
});
