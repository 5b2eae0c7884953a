// The browser services the core calls (through Module.host): storage, sound,
// HTTP, vibration, the wake lock, links, quitting, the app's version and its
// updates, and (as host.peer and host.scanner) the links to other phones and
// the camera that reads their codes. The log is reached directly from the core.

import { PeerLinks } from './peer.mjs';
import { CodeScanner } from './scanner.mjs';

const VIBRATE_MS = 400;
// The app's settings are one text under this key of the browser's storage.
export const STORE_KEY = 'kotaran';
// The browser's locks of the app's windows are named with this prefix.
const LOCK_PREFIX = 'kotaran:';
const UPDATE_TIMEOUT_MS = 60000;

// The names (without the prefix) of the locks that other windows of the app
// hold; none where the browser has no locks.
export async function heldLocks() {
  try {
    const { held } = await navigator.locks.query();
    return held.map((lock) => lock.name).filter((name) => name.startsWith(LOCK_PREFIX)).map((name) => name.slice(LOCK_PREFIX.length));
  } catch {
    return [];
  }
}

// What the page read of the stored settings before the core was ready:
// { text } (null when nothing is stored) or { refused: true }.
export function readStore() {
  try {
    return { text: localStorage.getItem(STORE_KEY) };
  } catch {
    return { refused: true };
  }
}

export class Host {
  // `stored`: the stored settings as readStore() found them, if the page read
  // them early; `heldAtStart` what heldLocks() found as the page started;
  // `decoderUrl` where the QR decoder is.
  constructor({ onQuit, version = '', stored = null, heldAtStart = [], decoderUrl = 'jsqr.js' }) {
    this.onQuit = onQuit;
    this.appVersion = version;
    this.stored = stored;
    this.heldAtStart = heldAtStart;
    this.releases = new Map();
    this.updating = false;
    this.mod = null;
    this.wake = () => {};
    this.audio = null;
    this.buffers = new Map();
    this.channels = new Map();
    this.wantAwake = false;
    this.wakeLock = null;
    this.peer = new PeerLinks();
    this.scanner = new CodeScanner(decoderUrl);
  }

  // `wake` runs a frame, so that an answer reaches the app at once.
  // `stage` is the element the core's stage is drawn in.
  attach(mod, wake, stage) {
    this.mod = mod;
    this.wake = wake;
    this.peer.attach(mod, wake);
    this.scanner.attach(mod, wake, stage);
    // Another window of the app saved the settings (or the browser cleared them).
    window.addEventListener('storage', (event) => {
      if (event.key !== null && event.key !== STORE_KEY) return;
      mod._kt_store_changed();
      wake();
    });
  }

  // The stored settings, or null; throws when the browser refuses storage.
  storeLoad() {
    const stored = this.stored || readStore();
    this.stored = null;
    if (stored.refused) throw new Error('storage refused');
    return stored.text;
  }

  storeSave(text) {
    localStorage.setItem(STORE_KEY, text);
  }

  heldElsewhere(name) {
    return this.heldAtStart.includes(name);
  }

  // A lock held until released, or until the window closes or dies; one that
  // another window holds is not taken.
  hold(name, hold) {
    if (!hold) {
      this.releases.get(name)?.();
      this.releases.delete(name);
      return;
    }
    if (this.releases.has(name) || !navigator.locks) return;
    const held = new Promise((release) => this.releases.set(name, release));
    navigator.locks
      .request(LOCK_PREFIX + name, { ifAvailable: true }, (lock) => {
        if (lock) return held;
        this.releases.delete(name);
        return undefined;
      })
      .catch(() => this.releases.delete(name));
  }

  // Called from every gesture: browsers start sound only inside one.
  unlockAudio() {
    if (!this.audio) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return;
      try {
        this.audio = new Context();
      } catch {
        return;
      }
    }
    if (this.audio.state === 'suspended' && !document.hidden) this.audio.resume().catch(() => {});
  }

  audioReady() {
    return this.audio !== null;
  }

  audioLoad(clip, samples, rate) {
    const buffer = this.audio.createBuffer(1, samples.length, rate);
    buffer.copyToChannel(samples, 0);
    this.buffers.set(clip, buffer);
  }

  audioPlay(channel, clip, volume) {
    this.audioStop(channel);
    const buffer = this.buffers.get(clip);
    if (!buffer) return;
    const source = this.audio.createBufferSource();
    source.buffer = buffer;
    const gain = this.audio.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(this.audio.destination);
    const voice = { source, gain };
    source.onended = () => {
      if (this.channels.get(channel) === voice) this.channels.delete(channel);
    };
    this.channels.set(channel, voice);
    source.start();
  }

  audioVolume(channel, volume) {
    const voice = this.channels.get(channel);
    if (voice) voice.gain.gain.value = volume;
  }

  audioStop(channel) {
    const voice = this.channels.get(channel);
    if (!voice) return;
    this.channels.delete(channel);
    try {
      voice.source.stop();
    } catch {
      // never started
    }
  }

  // Sound stops with the app's clock while the page is hidden; the browser
  // drops the wake lock then, and the core asks for it again on return.
  pageHidden(hidden) {
    if (hidden) this.releaseWakeLock();
    if (!this.audio) return;
    (hidden ? this.audio.suspend() : this.audio.resume()).catch(() => {});
  }

  // GET with a time-out and a cap on the body; any failure answers empty.
  async httpGet(id, url, timeoutMs, maxBody) {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    let body = null;
    try {
      const response = await fetch(url, { signal: abort.signal, cache: 'no-store', credentials: 'omit' });
      if (response.ok) body = await readCapped(response, maxBody);
    } catch {
      body = null;
    } finally {
      clearTimeout(timer);
      abort.abort();
    }
    this.httpDone(id, body || new Uint8Array(0));
  }

  httpDone(id, bytes) {
    const mod = this.mod;
    const ptr = mod._malloc(Math.max(1, bytes.length));
    mod.HEAPU8.set(bytes, ptr);
    mod._kt_http_done(id, ptr, bytes.length);
    mod._free(ptr);
    this.wake();
  }

  vibrate() {
    if (navigator.vibrate) navigator.vibrate(VIBRATE_MS);
  }

  async keepAwake(awake) {
    this.wantAwake = awake;
    if (!awake) {
      this.releaseWakeLock();
      return;
    }
    if (this.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      const lock = await navigator.wakeLock.request('screen');
      if (!this.wantAwake || this.wakeLock) {
        lock.release();
        return;
      }
      this.wakeLock = lock;
      lock.addEventListener('release', () => {
        if (this.wakeLock === lock) this.wakeLock = null;
      });
    } catch {
      // refused (battery saver, no permission): the screen sleeps as usual
    }
  }

  releaseWakeLock() {
    const lock = this.wakeLock;
    this.wakeLock = null;
    if (lock) lock.release().catch(() => {});
  }

  // The core allows only http and https; the page checks again.
  openUrl(url) {
    let parsed;
    try {
      parsed = new URL(url);
    } catch {
      return;
    }
    if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') return;
    window.open(parsed.href, '_blank', 'noopener,noreferrer');
  }

  // Has the service worker install the newer build that the host serves and
  // reloads the page into it. When there is none (the host serves what runs
  // here), the network is gone or the install fails, the core hears so.
  async installUpdate() {
    if (this.updating) return;
    this.updating = true;
    let timer = 0;
    try {
      const worker = await Promise.race([
        installedNewerWorker(),
        new Promise((_, fail) => {
          timer = setTimeout(() => fail(new Error('time-out')), UPDATE_TIMEOUT_MS);
        }),
      ]);
      clearTimeout(timer);
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
      worker.postMessage('activate');
    } catch {
      clearTimeout(timer);
      this.updating = false;
      this.mod._kt_update_failed();
      this.wake();
    }
  }

  quit() {
    this.scanner.stop();
    for (const channel of [...this.channels.keys()]) this.audioStop(channel);
    this.releaseWakeLock();
    window.close();
    if (!window.closed) this.onQuit();
  }
}

async function readCapped(response, maxBody) {
  if (!response.body) return null;
  const reader = response.body.getReader();
  const chunks = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    total += value.length;
    if (total > maxBody) {
      reader.cancel().catch(() => {});
      return null;
    }
    chunks.push(value);
  }
  const bytes = new Uint8Array(total);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// The worker of the host's newer build once it has installed: one already
// waiting or installing, else whatever a fresh check of the host brings. Only
// an app that its worker keeps can be updated this way.
async function installedNewerWorker() {
  const container = navigator.serviceWorker;
  const registration = container?.controller && (await container.getRegistration());
  if (!registration?.active) throw new Error('not installed');
  if (!registration.waiting && !registration.installing) await registration.update();
  const worker = registration.waiting || registration.installing;
  if (!worker) throw new Error('nothing newer');
  await new Promise((done, fail) => {
    const check = () => {
      if (worker.state === 'redundant') fail(new Error('install failed'));
      else if (worker.state !== 'installing' && worker.state !== 'parsed') done();
      else return;
      worker.removeEventListener('statechange', check);
    };
    worker.addEventListener('statechange', check);
    check();
  });
  return worker;
}
