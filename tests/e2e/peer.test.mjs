// Two phones linked with no server between: two separate Chromium browsers
// on the fixture's Peer scene, the offer and answer codes handed across by
// the test as a camera would carry them. Once with Chromium's mDNS names for
// its host candidates (its default) and once with the addresses themselves.
// Prints the figures: time to each code and to the open link, code sizes,
// and a message's time one way (half the round trip).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import jsQR from '../../tools/web/decoder/node_modules/jsqr/dist/jsQR.js';

import { startStaticServer } from '../../tools/web/static-server.mjs';
import { launchBrowser, webBuild } from './support/app.mjs';

const MAX_MESSAGE = 16 * 1024;
const OFFER = 0, ANSWER = 1, ACCEPT = 2, SEND = 3, CLOSE = 4, QR = 5;
// Real network events, not app time: generous for a busy machine.
const LINK_TIMEOUT = 30000;

class Phone {
  static async open(server, args) {
    const browser = await launchBrowser({ args });
    const page = await (await browser.newContext()).newPage();
    const phone = new Phone(browser, page);
    page.on('pageerror', (error) => phone.errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'warning') phone.errors.push(message.text());
    });
    await page.goto(new URL('fixture/?scene=Peer', server.url).href, { waitUntil: 'load' });
    await page.evaluate(() => globalThis.kotaranFixture);
    return phone;
  }

  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
    this.errors = [];
  }

  // Calls the peer service; returns the link id and the page's time of the call.
  call(op, id = 0, input = '') {
    return this.page.evaluate(
      async ([op, id, input]) => {
        const { mod, loop } = await globalThis.kotaranFixture;
        globalThis.peerInput = input;
        const at = performance.now();
        const link = mod._kt_fixture_peer(op, id);
        loop.run();
        return { link, at };
      },
      [op, id, input],
    );
  }

  // The first note of that kind (and text, if given) once it has come.
  async note(kind, text = null) {
    const handle = await this.page.waitForFunction(
      ([kind, text]) => (globalThis.peerNotes || []).find((n) => n.kind === kind && (text === null || n.text === text)),
      [kind, text],
      { timeout: LINK_TIMEOUT },
    );
    return handle.jsonValue();
  }

  notes(kind) {
    return this.page.evaluate((kind) => (globalThis.peerNotes || []).filter((n) => n.kind === kind), kind);
  }

  close() {
    return this.browser.close();
  }
}

// What a camera would read of the app's QR code of `text`: drawn 4 pixels a
// module with a light margin of 4 modules, decoded by jsQR.
async function scanQr(phone, text) {
  const { link: version } = await phone.call(QR, 0, text);
  const rows = (await phone.notes('qr')).at(-1).text.trim().split('\n');
  const scale = 4, side = (rows.length + 8) * scale;
  const pixels = new Uint8ClampedArray(side * side * 4).fill(255);
  rows.forEach((row, y) =>
    [...row].forEach((module, x) => {
      if (module !== '1') return;
      for (let dy = 0; dy < scale; dy++)
        for (let dx = 0; dx < scale; dx++) {
          const at = (((y + 4) * scale + dy) * side + (x + 4) * scale + dx) * 4;
          pixels.fill(0, at, at + 3);
        }
    }),
  );
  return { version, read: jsQR(pixels, side, side)?.data ?? null };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const BASE45 = /^[0-9A-Z $%*+\-./:]+$/;

for (const [name, args] of [
  ['mDNS host names', []],
  ['plain host addresses', ['--disable-features=WebRtcHideLocalIpsWithMdns']],
]) {
  describe(`a link between two browsers with ${name}`, () => {
    let server, host, viewer;
    before(async () => {
      server = await startStaticServer({ root: webBuild, port: 0 });
      [host, viewer] = await Promise.all([Phone.open(server, args), Phone.open(server, args)]);
    });
    after(async () => {
      await Promise.all([host?.close(), viewer?.close()]);
      await server?.close();
    });

    test('opens from the two codes, carries text both ways, drops what is too long and closes on both sides', async (t) => {
      const offered = await host.call(OFFER);
      const offer = await host.note('offer');
      assert.match(offer.text, BASE45);
      const answered = await viewer.call(ANSWER, 0, offer.text);
      const answer = await viewer.note('answer');
      assert.match(answer.text, BASE45);
      // Each code, alone and in the app's address, comes back whole from its QR code.
      const qr = {};
      for (const [name, text] of [
        ['offer', offer.text],
        ['answer', answer.text],
        ['offer address', `https://192.168.1.23:8443/#join=${offer.text}`],
      ]) {
        const { version, read } = await scanQr(host, text);
        assert.equal(read, text, name);
        qr[name] = version;
      }
      const accepted = await host.call(ACCEPT, offered.link, answer.text);
      const [hostOpen] = await Promise.all([host.note('state', 'open'), viewer.note('state', 'open')]);

      await host.call(SEND, offered.link, 'from the host');
      await viewer.call(SEND, answered.link, 'from the viewer \u00e9\u{1F3B2}');
      assert.equal((await viewer.note('message')).text, 'from the host');
      assert.equal((await host.note('message')).text, 'from the viewer \u00e9\u{1F3B2}');

      // One byte over the cap never leaves; the cap itself does, in order.
      await host.call(SEND, offered.link, 'x'.repeat(MAX_MESSAGE + 1));
      await host.call(SEND, offered.link, 'y'.repeat(MAX_MESSAGE));
      await host.call(SEND, offered.link, 'last');
      await viewer.note('message', 'last');
      assert.deepEqual(
        (await viewer.notes('message')).map((n) => n.text.length),
        ['from the host'.length, MAX_MESSAGE, 'last'.length],
      );

      const trips = [];
      for (let i = 0; i < 20; i++) {
        const sent = await host.call(SEND, offered.link, `echo:${i}`);
        trips.push((await host.note('message', `back:${i}`)).at - sent.at);
      }

      await host.call(CLOSE, offered.link);
      await viewer.note('state', 'closed');
      assert.deepEqual(host.errors, []);
      assert.deepEqual(viewer.errors, []);

      t.diagnostic(
        `offer code ${offer.text.length} characters after ${(offer.at - offered.at).toFixed(0)} ms; ` +
          `answer code ${answer.text.length} characters after ${(answer.at - answered.at).toFixed(0)} ms; ` +
          `open ${(hostOpen.at - accepted.at).toFixed(0)} ms after the answer; ` +
          `QR versions ${Object.entries(qr).map(([k, v]) => `${k} ${v}`).join(', ')}; ` +
          `one way ${(median(trips) / 2).toFixed(2)} ms (median of ${trips.length} round trips, ` +
          `slowest ${(Math.max(...trips) / 2).toFixed(2)} ms)`,
      );
    });

    test('refuses codes that are not codes', async () => {
      await viewer.call(ANSWER, 0, 'NOT A CODE');
      const notes = await viewer.notes('answer');
      assert.equal(notes.at(-1).text, '');
    });
  });
}
