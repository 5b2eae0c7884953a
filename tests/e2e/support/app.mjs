// Opens the built web app in Debian's Chromium, headless, at phone size with
// touch, and drives it the way a player would.
//
//   const app = await openApp();              // the app, its clock paused at 0
//   await app.advance(11.3);                  // 11.3 s of app time pass
//   await app.waitFor('Eng');                 // an element shown, by name
//   await app.tap('Eng');                     // press and release on it
//   await app.back();                         // the phone's back gesture
//   await app.screenshot('welcome');          // build/e2e-shots/welcome.png
//   await app.close();
//
// Every element is a DOM node with data-name and data-tag; `app.node(name)` is
// a Playwright locator for the shown node of that name.
//
// App time passes only through advance() (and a tap's wait, below): the
// page's clock is paused before the app's first frame, so a test sees the
// same moments on a fast machine as on a slow one. E2E_CPU_THROTTLE=4 slows
// Chromium's CPU four times, to try the tests as a slow phone would run them.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { startStaticServer } from '../../../tools/web/static-server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const repoRoot = resolve(here, '../../..');
export const webBuild = process.env.WEB_BUILD_DIR || join(repoRoot, 'build/web');
export const shotsDir = join(repoRoot, 'build/e2e-shots');
export const PHONE = { width: 412, height: 915 };

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    if (dir && existsSync(candidate)) return candidate;
  }
  throw new Error('Chromium not found: install Debian\'s chromium or set CHROMIUM');
}

// `args`: Chromium flags beside the usual ones.
export function launchBrowser({ args = [] } = {}) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // Chromium's sandbox cannot run as root.
    chromiumSandbox: process.getuid?.() !== 0,
    args: [
      '--headless',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...args,
    ],
  });
}

function nameSelector(name) {
  return `[data-name="${String(name).replace(/["\\]/g, '\\$&')}"]`;
}

export const CPU_THROTTLE = Number(process.env.E2E_CPU_THROTTLE || 1);

// A tap waits at most TAP_STEPS steps of TAP_STEP seconds of app time for its
// element to take it.
const TAP_STEP = 0.1;
const TAP_STEPS = 10;

// In the page: where a tap at fraction `at` of the `nth` shown element of
// the selector lands, and what the engine's hit test says takes it there.
// With `inside`, any element within that one may take it; else the element
// itself or the button it is part of.
function aimInPage([selector, nth, at, inside]) {
  const node = [...document.querySelectorAll(selector)].filter((n) => {
    const r = n.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && n.checkVisibility();
  })[nth];
  if (!node) return { shown: false };
  const box = node.getBoundingClientRect();
  const x = box.x + box.width * at[0];
  const y = box.y + box.height * at[1];
  const id = document.getElementById('stage').ktHitTest(x, y);
  const hit = id ? [...document.querySelectorAll('#stage .n')].find((n) => n.ktId === id) : null;
  const reaches = hit !== null && hit !== undefined && (inside ? node.contains(hit) : hit.contains(node));
  return { shown: true, x, y, reaches, hit: hit ? hit.dataset.name : null };
}

export class AppSession {
  constructor({ browser, context, page, server, baseUrl }) {
    this.browser = browser;
    this.context = context;
    this.page = page;
    this.server = server;
    this.baseUrl = baseUrl;
    this.logs = [];
    this.errors = [];
    // App time in seconds: 0 at each load's first frame.
    this.now = 0;
    page.on('domcontentloaded', () => {
      this.now = 0;
    });
    page.on('console', (message) => this.logs.push({ type: message.type(), text: message.text() }));
    page.on('pageerror', (error) => this.errors.push(error));
  }

  // The log lines ('log') or warnings ('warning') the app wrote.
  lines(type = 'log') {
    return this.logs.filter((entry) => entry.type === type).map((entry) => entry.text);
  }

  node(name) {
    return this.page.locator(`${nameSelector(name)}:visible`).first();
  }

  async waitFor(name, { timeout = 10000 } = {}) {
    await this.node(name).waitFor({ state: 'visible', timeout });
    return this.node(name);
  }

  async waitGone(name, { timeout = 10000 } = {}) {
    await this.page.locator(`${nameSelector(name)}:visible`).first().waitFor({ state: 'hidden', timeout });
  }

  async isShown(name) {
    return (await this.page.locator(`${nameSelector(name)}:visible`).count()) > 0;
  }

  async text(name) {
    return (await this.node(name).textContent()) ?? '';
  }

  // Centre of the shown element in page pixels.
  async centre(name) {
    const box = await (await this.waitFor(name)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  }

  // A tap on the element by touch (default), 'mouse' or 'pen', at its centre
  // or at fraction `at` of its box; `nth` picks one of several shown elements
  // of that name, top of the page first. The engine's hit test must first say that
  // the tap reaches the element (or the button it is part of; with `inside`,
  // any button within it): until it does, for instance while a fader or a
  // cover lifts, app time moves on in small steps; after TAP_STEPS of them
  // the tap fails and says what took it instead.
  async tap(name, { by = 'touch', at = [0.5, 0.5], inside = false, nth = 0 } = {}) {
    const selector = nameSelector(name);
    let aim = await this.page.evaluate(aimInPage, [selector, nth, at, inside]);
    for (let step = 0; !aim.reaches; step++) {
      if (step === TAP_STEPS) {
        const where = aim.shown
          ? `at (${aim.x.toFixed(0)}, ${aim.y.toFixed(0)}) it reaches ${aim.hit ?? 'no button'}`
          : 'it is not shown';
        throw new Error(`a tap on ${name} at app time ${this.now.toFixed(2)} s cannot be made: ${where}`);
      }
      await this.advance(TAP_STEP);
      aim = await this.page.evaluate(aimInPage, [selector, nth, at, inside]);
    }
    await this.tapAt(aim.x, aim.y, { by });
  }

  async tapAt(x, y, { by = 'touch' } = {}) {
    if (by === 'touch') {
      await this.page.touchscreen.tap(x, y);
    } else if (by === 'mouse') {
      await this.page.mouse.click(x, y);
    } else {
      await this.page.evaluate(
        ([px, py]) => {
          const init = { bubbles: true, isPrimary: true, pointerId: 7, pointerType: 'pen', clientX: px, clientY: py };
          document.body.dispatchEvent(new PointerEvent('pointerdown', { ...init, button: 0, buttons: 1 }));
          document.body.dispatchEvent(new PointerEvent('pointerup', { ...init, button: 0, buttons: 0 }));
        },
        [x, y],
      );
    }
  }

  // `count` fingers on the screen at once, then lifted.
  async touches(count) {
    const cdp = await this.context.newCDPSession(this.page);
    const touchPoints = Array.from({ length: count }, (_, i) => ({ x: 60 + i * 60, y: 400, id: i + 1 }));
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }

  // The back key: Escape on a keyboard.
  async escape() {
    await this.page.keyboard.press('Escape');
  }

  // The phone's back gesture, which goes back in the page's history.
  async back() {
    await this.page.goBack({ waitUntil: 'commit' }).catch(() => {});
  }

  async space() {
    await this.page.keyboard.press(' ');
  }

  // Lets `seconds` of app time pass, running every timer and frame in order.
  async advance(seconds) {
    const ms = Math.round(seconds * 1000);
    await this.page.clock.runFor(ms);
    this.now = Math.round(this.now * 1000 + ms) / 1000;
  }

  // Runs app time in steps until `name` shows, at most `seconds`; whether it did.
  async advanceUntil(name, seconds, { step = 0.5 } = {}) {
    for (let t = 0; t < seconds; t += step) {
      if (await this.isShown(name)) return true;
      await this.advance(step);
    }
    return this.isShown(name);
  }

  // Runs app time on to `time`, which must not have passed.
  async advanceTo(time) {
    if (time < this.now) throw new Error(`app time ${this.now} s is already past ${time} s`);
    await this.advance(time - this.now);
  }

  // Hides or shows the page, as a phone does when the app goes to the
  // background and comes back.
  async setHidden(hidden) {
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // Waits until the service worker controls the page (the app is cached).
  async waitOffline() {
    await this.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done, { once: true }));
      }
    });
  }

  // Takes the network away: the server stops and the browser goes offline.
  async goOffline() {
    await this.server.close();
    await this.context.setOffline(true);
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  // Another window of the app in the same browser profile (a second tab, or
  // the installed app beside a tab), on its own paused clock.
  async openWindow({ path = 'dist/' } = {}) {
    const page = await this.context.newPage();
    const session = new AppSession({ ...this, page });
    await pausePageClock(page);
    await page.goto(new URL(path, this.baseUrl).href, { waitUntil: 'load' });
    await page.waitForFunction(() => document.querySelector('#stage .n') !== null);
    return session;
  }

  // The window goes without a word to the page, as when the phone kills the
  // app: the page's hiding is swallowed before it hears of it. (A crashed
  // renderer would take the other windows of the origin along.)
  async closeWithoutAnEvent() {
    await this.page.evaluate(() => {
      for (const type of ['visibilitychange', 'pagehide']) {
        window.addEventListener(type, (event) => event.stopImmediatePropagation(), true);
      }
    });
    await this.page.close();
  }

  // Waits first for the pictures the stage shows to be fetched and decoded:
  // they load in real time while app time stands still, so a picture shown
  // the moment before could otherwise be missing from the shot.
  async screenshot(name) {
    await mkdir(shotsDir, { recursive: true });
    await this.page.evaluate(() => {
      const urls = new Set();
      for (const node of document.querySelectorAll('#stage *')) {
        const style = getComputedStyle(node);
        for (const value of [style.backgroundImage, style.maskImage || style.webkitMaskImage]) {
          for (const [, url] of (value || '').matchAll(/url\("([^"]*)"\)/g)) urls.add(url);
        }
      }
      return Promise.all([...urls].map((url) => {
        const picture = new Image();
        picture.src = url;
        return picture.decode().catch(() => {});
      }));
    });
    const path = join(shotsDir, `${name}.png`);
    await this.page.screenshot({ path });
    return path;
  }

  // No page errors and no warning lines; `allow` lists warnings that the
  // browser itself may write in the test's situation.
  assertClean({ allow = [] } = {}) {
    assert.deepEqual(this.errors.map(String), [], 'page errors');
    const warnings = this.lines('warning').filter((line) => !allow.includes(line));
    assert.deepEqual(warnings, [], 'warning lines');
  }

  async close() {
    await this.browser.close().catch(() => {});
    await this.server.close().catch(() => {});
  }
}

async function pausePageClock(page) {
  const start = new Date('2026-01-01T09:00:00Z').getTime();
  await page.clock.install({ time: start });
  // A moment ahead of the blank page's clock, which runs until paused.
  await page.clock.pauseAt(start + 1000);
}

// Opens `page` (default the app, 'dist/') from a fresh server and browser
// profile. With `clock` (default) the page's timers and clock are Playwright's,
// paused before the page's first script, so time passes only through
// advance(), at every load and reload. `viewport` defaults to the phone.
// `storage` seeds localStorage before the first load; `init` is a function run
// in the page before its own scripts. `root` is the folder served (default
// the web build). `reducedMotion` 'reduce' is a phone that asks for less motion.
export async function openApp({
  root = webBuild,
  page: path = 'dist/',
  clock = true,
  viewport = PHONE,
  deviceScaleFactor = 1,
  storage = null,
  init = null,
  reducedMotion = 'no-preference',
} = {}) {
  const server = await startStaticServer({ root, port: 0 });
  const browser = await launchBrowser();
  const context = await browser.newContext({
    viewport,
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor,
    reducedMotion,
  });
  const page = await context.newPage();
  const session = new AppSession({ browser, context, page, server, baseUrl: server.url });
  if (CPU_THROTTLE > 1) {
    // The setting lasts as long as its DevTools session.
    session.throttle = await context.newCDPSession(page);
    await session.throttle.send('Emulation.setCPUThrottlingRate', { rate: CPU_THROTTLE });
  }
  if (storage) {
    await page.addInitScript((entries) => {
      if (sessionStorage.getItem('kotaran.seeded')) return;
      sessionStorage.setItem('kotaran.seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, storage);
  }
  if (clock) await pausePageClock(page);
  if (init) await page.addInitScript(init);
  await page.goto(new URL(path, server.url).href, { waitUntil: 'load' });
  await page.waitForFunction(() => document.querySelector('#stage .n') !== null);
  return session;
}

// The stand-in app's page with one of its scenes ('Bridge', 'Idle', 'Animated').
export function openFixture(scene = 'Bridge', { query = {}, ...options } = {}) {
  const params = new URLSearchParams({ scene, ...query });
  return openApp({ page: `fixture/?${params}`, ...options });
}
