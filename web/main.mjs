// The page's entry: starts the app on the stage, with the core the page's
// start-up script is compiling, and once the page has loaded installs the
// service worker that keeps it working offline.
import createModule from './kotaran.mjs';
import { startApp } from './bridge.mjs';
import { closedScreen } from './closed-screen.mjs';

const CORE = 'kotaran.wasm';

const stage = document.getElementById('stage');
const closed = closedScreen(stage, document.getElementById('closed'), document.getElementById('restart'));
const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.content ?? '';

const started = startApp(createModule, {
  stage,
  onQuit: closed.show,
  version: meta('app-version'),
  inlineArt: meta('inline-art').split(' ').filter(Boolean),
  core: globalThis.kotaranCore ?? null,
  coreUrl: CORE,
  stored: globalThis.kotaranStored ?? null,
});

// The worker's first install fetches every file of the app: it waits until
// the page has loaded and the app shows its first screen.
if ('serviceWorker' in navigator) {
  const loaded = new Promise((done) => {
    if (document.readyState === 'complete') done();
    else window.addEventListener('load', done, { once: true });
  });
  Promise.all([started, loaded]).then(() => navigator.serviceWorker.register('sw.js')).catch(() => {});
}
