// The page's entry: starts the app on the stage and installs the service
// worker that keeps it working offline.
import createModule from './kotaran.mjs';
import { startApp } from './bridge.mjs';
import { closedScreen } from './closed-screen.mjs';

const stage = document.getElementById('stage');
const closed = closedScreen(stage, document.getElementById('closed'), document.getElementById('restart'));

const version = document.querySelector('meta[name="app-version"]')?.content ?? '';

startApp(createModule, { stage, onQuit: closed.show, version });

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
