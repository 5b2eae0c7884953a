// The browser services as the core sees them, on the stand-in app: storage,
// HTTP, sound, vibration, the wake lock, links and quitting.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { openFixture } from './support/app.mjs';

async function withFixture(options, body) {
  const app = await openFixture('Bridge', options);
  try {
    await body(app);
  } finally {
    await app.close();
  }
}

// Records what the page asks of the device, installed before the app.
function recordDevice() {
  const calls = { vibrate: 0, wakeLocks: 0, sounds: 0, contexts: 0 };
  globalThis.deviceCalls = calls;
  navigator.vibrate = () => {
    calls.vibrate++;
    return true;
  };
  Object.defineProperty(navigator, 'wakeLock', {
    configurable: true,
    value: {
      request: async () => {
        calls.wakeLocks++;
        const lock = new EventTarget();
        lock.release = async () => lock.dispatchEvent(new Event('release'));
        return lock;
      },
    },
  });
  const Context = window.AudioContext;
  window.AudioContext = class extends Context {
    constructor(...args) {
      super(...args);
      calls.contexts++;
    }
    createBufferSource() {
      const source = super.createBufferSource();
      const start = source.start.bind(source);
      source.start = (...a) => {
        calls.sounds++;
        start(...a);
      };
      return source;
    }
  };
}

const deviceCalls = (app) => app.page.evaluate(() => ({ ...globalThis.deviceCalls }));

describe('key-value store', () => {
  test('values written survive a reload', async () => {
    await withFixture({}, async (app) => {
      await app.tap('Store');
      await app.tap('Store');
      assert.equal(await app.text('Stored'), 'stored 2');
      await app.reload();
      await app.waitFor('Stored');
      assert.equal(await app.text('Stored'), 'stored 2');
    });
  });

  test('when storage is refused the app keeps working in memory, after one warning', async () => {
    const refuse = () => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    };
    await withFixture({ init: refuse }, async (app) => {
      await app.tap('Store');
      await app.tap('Store');
      assert.equal(await app.text('Stored'), 'stored 2');
      const warnings = app.lines('warning').filter((line) => line.startsWith('Something wrong with KeyValueStore'));
      assert.equal(warnings.length, 1);
      assert.deepEqual(app.errors, []);
    });
  });
});

describe('HTTP GET', () => {
  const cases = [
    { name: 'a 2xx answer gives its body', status: 200, body: '1.2.4\n', expect: 'fetch 6:1.2.4\n' },
    { name: 'a non-2xx answer reads as empty', status: 404, body: 'missing', expect: 'fetch 0:' },
    { name: 'a body over 4 KB reads as empty', status: 200, body: 'x'.repeat(4097), expect: 'fetch 0:' },
    { name: 'a body of exactly 4 KB is kept', status: 200, body: 'y'.repeat(4096), expect: `fetch 4096:${'y'.repeat(4096)}` },
  ];
  for (const { name, status, body, expect } of cases) {
    test(name, async () => {
      await withFixture({ query: { fetch: '/remote/version.txt' } }, async (app) => {
        await app.page.route('**/remote/version.txt', (route) => route.fulfill({ status, body }));
        await app.tap('Fetch');
        await app.page.waitForFunction(
          () => document.querySelector('[data-name="Fetched"]').textContent !== 'fetch none',
        );
        assert.equal(await app.text('Fetched'), expect);
      });
    });
  }

  test('a server that does not answer within 10 s reads as empty', async () => {
    await withFixture({ query: { fetch: '/remote/slow.txt' } }, async (app) => {
      await app.page.route('**/remote/slow.txt', () => {});
      await app.tap('Fetch');
      await app.advance(9.5);
      assert.equal(await app.text('Fetched'), 'fetch none');
      await app.advance(1);
      await app.page.waitForFunction(() => document.querySelector('[data-name="Fetched"]').textContent !== 'fetch none');
      assert.equal(await app.text('Fetched'), 'fetch 0:');
    });
  });
});

describe('device', () => {
  test('sound starts with the first touch; cues before it are skipped', async () => {
    await withFixture({ init: recordDevice }, async (app) => {
      assert.equal((await deviceCalls(app)).contexts, 0);
      await app.tap('Sound');
      await app.tap('Sound');
      const calls = await deviceCalls(app);
      assert.equal(calls.contexts, 1);
      assert.equal(calls.sounds, 2);
      assert.deepEqual(app.errors, []);
    });
  });

  test('vibrate, and a wake lock that is taken again when the page shows', async () => {
    await withFixture({ init: recordDevice }, async (app) => {
      await app.tap('Vibrate');
      await app.tap('Awake');
      assert.equal((await deviceCalls(app)).vibrate, 1);
      assert.equal((await deviceCalls(app)).wakeLocks, 1);
      await app.setHidden(true);
      await app.setHidden(false);
      await app.page.waitForFunction(() => globalThis.deviceCalls.wakeLocks === 2);
    });
  });

  test('a web address opens in a new tab without an opener', async () => {
    await withFixture({}, async (app) => {
      await app.context.route('https://example.org/**', (route) => route.fulfill({ body: 'page' }));
      const opened = app.context.waitForEvent('page');
      await app.tap('OpenGood');
      const tab = await opened;
      await tab.waitForLoadState();
      assert.equal(tab.url(), 'https://example.org/page');
      assert.equal(await tab.evaluate(() => window.opener), null);
    });
  });

  test('any other address is refused with a warning', async () => {
    await withFixture({}, async (app) => {
      let pages = 0;
      app.context.on('page', () => pages++);
      await app.tap('OpenBad');
      await app.advance(0.5);
      assert.deepEqual(app.lines('warning'), ['Something wrong with OpenUrl']);
      assert.equal(pages, 0);
    });
  });

  test('a touch on quit leaves the app closed, though the browser clicks where the finger was', async () => {
    // Counts, in the page, the clicks it gets, the loads it starts (a reload
    // that a click asks for shows before the click has bubbled up) and the
    // pages loaded in this tab.
    const watch = () => {
      const pages = Number(sessionStorage.getItem('pages') || 0) + 1;
      sessionStorage.setItem('pages', String(pages));
      globalThis.seen = { clicks: 0, loads: 0, pages };
      navigation.addEventListener('navigate', (event) => {
        if (!event.destination.sameDocument) globalThis.seen.loads++;
      });
      window.addEventListener('click', () => globalThis.seen.clicks++);
    };
    await withFixture({ init: watch }, async (app) => {
      await app.tap('Quit', { by: 'touch' });
      await app.page.waitForFunction(() => globalThis.seen.clicks > 0 || globalThis.seen.pages > 1);
      assert.deepEqual(await app.page.evaluate(() => globalThis.seen), { clicks: 1, loads: 0, pages: 1 });
      assert.equal(await app.page.locator('#closed').isVisible(), true);
    });
  });

  test('quit shows a closed screen whose one button starts the app again', async () => {
    await withFixture({}, async (app) => {
      await app.tap('Quit', { by: 'mouse' });
      await app.page.locator('#closed').waitFor({ state: 'visible' });
      assert.equal(await app.isShown('Counter'), false);
      await app.screenshot('closed');
      await app.page.locator('#restart').click();
      await app.page.waitForLoadState('load');
      await app.waitFor('Counter');
    });
  });
});
