// Opens the built web app in Debian's Chromium, headless, at phone size with
// touch, and drives it the way a player would.
//
//   const app = await openApp();              // the app, clock under control
//   await app.waitFor('Eng');                 // an element shown, by name
//   await app.tap('Eng');                     // press and release on it
//   await app.normalPlay(4);                  // after an edition: 4 players, NORMAL PLAY
//   await app.advance(11);                    // 11 s of app time pass
//   await app.back();                         // the phone's back gesture
//   await app.screenshot('welcome');          // build/e2e-shots/welcome.png
//   await app.close();
//
// Every element is a DOM node with data-name and data-tag; `app.node(name)` is
// a Playwright locator for the shown node of that name.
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

export function launchBrowser() {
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
    ],
  });
}

function nameSelector(name) {
  return `[data-name="${String(name).replace(/["\\]/g, '\\$&')}"]`;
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

  // A tap on the element: by touch (default), 'mouse' or 'pen'.
  async tap(name, { by = 'touch' } = {}) {
    const { x, y } = await this.centre(name);
    await this.tapAt(x, y, { by });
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

  // Right after an edition tap: the player count, then NORMAL PLAY, each once
  // its page has settled (the count page turns 2.2 to 3.2 s after the tap).
  async normalPlay(players = 2) {
    await this.advance(0.6);
    await this.tap(String(players));
    await this.advance((players === 4 ? 2.2 : players === 6 ? 3.2 : 3.1) + 0.5 + 0.6);
    await this.tap('NormalPlay');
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
    await this.page.clock.runFor(Math.round(seconds * 1000));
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

  async screenshot(name) {
    await mkdir(shotsDir, { recursive: true });
    const path = join(shotsDir, `${name}.png`);
    await this.page.screenshot({ path });
    return path;
  }

  async close() {
    await this.browser.close().catch(() => {});
    await this.server.close().catch(() => {});
  }
}

// Opens `page` (default the app, 'dist/') from a fresh server and browser
// profile. With `clock` (default) the page's timers and clock are Playwright's,
// so time passes only through advance(). `viewport` defaults to the phone.
// `storage` seeds localStorage before the first load; `init` is a function run
// in the page before its own scripts. `root` is the folder served (default
// the web build).
export async function openApp({
  root = webBuild,
  page: path = 'dist/',
  clock = true,
  viewport = PHONE,
  deviceScaleFactor = 1,
  storage = null,
  init = null,
} = {}) {
  const server = await startStaticServer({ root, port: 0 });
  const browser = await launchBrowser();
  const context = await browser.newContext({
    viewport,
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor,
  });
  const page = await context.newPage();
  const session = new AppSession({ browser, context, page, server, baseUrl: server.url });
  if (storage) {
    await page.addInitScript((entries) => {
      if (sessionStorage.getItem('kotaran.seeded')) return;
      sessionStorage.setItem('kotaran.seeded', '1');
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, storage);
  }
  if (clock) await page.clock.install({ time: new Date('2026-01-01T09:00:00Z') });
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
