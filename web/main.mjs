// The page's entry: starts the app on the stage and installs the service
// worker that keeps it working offline.
import createModule from './kotaran.mjs';
import { startApp } from './bridge.mjs';

const stage = document.getElementById('stage');
const closed = document.getElementById('closed');

document.getElementById('restart').addEventListener('click', () => location.reload());

startApp(createModule, {
  stage,
  onQuit: () => {
    stage.hidden = true;
    closed.hidden = false;
  },
});

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
