// Runs the core in the page: the app's clock, the event-driven frame loop,
// the stage that fits the screen, and input. Nothing here knows the app.

import { DomApplier } from './dom-apply.mjs';
import { Host } from './host.mjs';

const NOTHING_DUE = -1;
const ANIMATING = -2;
// setTimeout fires at once for delays past 2^31 - 1 ms.
const MAX_TIMER_MS = 2 ** 30;
const POINTER_DOWN = 0, POINTER_MOVE = 1, POINTER_UP = 2, POINTER_CANCEL = 3;
const KEY_BACK = 0, KEY_SPACE = 1;

// The app's time in seconds. It stands still while the page is hidden, as a
// phone app's clock does while the app is in the background.
export class AppClock {
  constructor() {
    this.origin = performance.now();
    this.pausedAt = -1;
  }

  now() {
    const at = this.pausedAt >= 0 ? this.pausedAt : performance.now();
    return (at - this.origin) / 1000;
  }

  pause() {
    if (this.pausedAt < 0) this.pausedAt = performance.now();
  }

  resume() {
    if (this.pausedAt < 0) return;
    this.origin += performance.now() - this.pausedAt;
    this.pausedAt = -1;
  }
}

// Animation frames only while something animates; otherwise one timer to the
// next due call, or nothing at all.
export class FrameLoop {
  constructor(clock, step) {
    this.clock = clock;
    this.step = step;
    this.timer = 0;
    this.frame = 0;
    this.paused = false;
    this.stopped = false;
    this.run = this.run.bind(this);
  }

  run() {
    this.cancel();
    if (this.paused || this.stopped) return;
    const next = this.step(this.clock.now());
    if (this.stopped) return;
    if (next === ANIMATING) {
      this.frame = requestAnimationFrame(this.run);
    } else if (next !== NOTHING_DUE) {
      const ms = Math.min(MAX_TIMER_MS, Math.max(0, Math.ceil((next - this.clock.now()) * 1000)));
      this.timer = setTimeout(this.run, ms);
    }
  }

  // A frame at the next animation frame, for input that comes in bursts.
  soon() {
    if (!this.frame && !this.paused && !this.stopped) this.frame = requestAnimationFrame(this.run);
  }

  cancel() {
    if (this.timer) clearTimeout(this.timer);
    if (this.frame) cancelAnimationFrame(this.frame);
    this.timer = 0;
    this.frame = 0;
  }

  pause() {
    this.paused = true;
    this.cancel();
  }

  resume() {
    this.paused = false;
    this.run();
  }

  stop() {
    this.stopped = true;
    this.cancel();
  }
}

// Sizes the stage in layout units as the core reports them, scales it to fit
// the window and centres it; the rest is letterbox.
class StageFit {
  constructor(stage, width, height) {
    this.stage = stage;
    this.width = width;
    this.height = height;
    stage.style.width = `${width}px`;
    stage.style.height = `${height}px`;
    this.scale = 1;
    this.left = 0;
    this.top = 0;
    this.update = this.update.bind(this);
    this.update();
  }

  update() {
    const width = window.innerWidth, height = window.innerHeight;
    this.scale = Math.min(width / this.width, height / this.height);
    this.left = (width - this.width * this.scale) / 2;
    this.top = (height - this.height * this.scale) / 2;
    this.stage.style.transform = `translate(${this.left}px,${this.top}px) scale(${this.scale})`;
  }

  toStage(event) {
    return [(event.clientX - this.left) / this.scale, (event.clientY - this.top) / this.scale];
  }
}

function randomSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
}

// The phone's back gesture goes back in history: one extra entry keeps the
// app in place, and each step back becomes the app's back key.
function guardHistory(onBack) {
  if (history.state?.kotaran !== 'guard') {
    history.replaceState({ kotaran: 'base' }, '');
    history.pushState({ kotaran: 'guard' }, '');
  }
  window.addEventListener('popstate', () => {
    history.pushState({ kotaran: 'guard' }, '');
    onBack();
  });
}

function forwardInput(mod, loop, fit, host) {
  let pointer = null;
  const send = (kind, event) => {
    const [x, y] = fit.toStage(event);
    mod._kt_pointer(kind, x, y);
  };
  window.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || (event.pointerType === 'mouse' && event.button !== 0)) return;
    host.unlockAudio();
    pointer = event.pointerId;
    send(POINTER_DOWN, event);
    loop.run();
  });
  window.addEventListener('pointermove', (event) => {
    if (event.pointerId !== pointer) return;
    send(POINTER_MOVE, event);
    loop.soon();
  });
  window.addEventListener('pointerup', (event) => {
    if (event.pointerId !== pointer) return;
    pointer = null;
    host.unlockAudio();
    send(POINTER_UP, event);
    loop.run();
  });
  window.addEventListener('pointercancel', (event) => {
    if (event.pointerId !== pointer) return;
    pointer = null;
    mod._kt_pointer(POINTER_CANCEL, 0, 0);
    loop.run();
  });
  const touches = (event) => {
    mod._kt_touches(event.touches.length);
    loop.run();
  };
  for (const type of ['touchstart', 'touchend', 'touchcancel']) {
    window.addEventListener(type, touches, { passive: true });
  }
  window.addEventListener('keydown', (event) => {
    const key = event.key === 'Escape' ? KEY_BACK : event.key === ' ' ? KEY_SPACE : -1;
    if (key < 0) return;
    event.preventDefault();
    if (event.repeat) return;
    host.unlockAudio();
    mod._kt_key(key);
    loop.run();
  });
  guardHistory(() => {
    mod._kt_key(KEY_BACK);
    loop.run();
  });
  window.addEventListener('contextmenu', (event) => event.preventDefault());
}

function followVisibility(mod, clock, loop, host) {
  const changed = () => {
    const hidden = document.visibilityState === 'hidden';
    host.pageHidden(hidden);
    if (hidden) {
      // A frame first brings the app's clock up to now: what the app stores
      // as it goes to the background reads the times left from it.
      loop.run();
      clock.pause();
      loop.pause();
      mod._kt_visibility(0);
    } else {
      clock.resume();
      mod._kt_visibility(1);
      loop.resume();
    }
  };
  document.addEventListener('visibilitychange', changed);
  if (document.visibilityState === 'hidden') changed();
}

// Starts the app: `createModule` is the emscripten module factory, `stage`
// the element that holds the nodes, `onQuit` shows what a closed app looks
// like where the browser keeps the window, `artBase` is where the pictures
// are, `version` is the app's own version as its page was stamped. `profile`
// ({step: [], apply: []}) collects the time of each frame's wasm step and DOM
// apply; `repaintEveryFrame` turns the page into the naive reference loop
// that rebuilds the whole tree on every animation frame.
export async function startApp(
  createModule,
  { stage, onQuit, artBase = 'art/', version = '', profile = null, repaintEveryFrame = false },
) {
  const applier = new DomApplier(stage, artBase);
  let loop = null;
  const host = new Host({
    onQuit: () => {
      loop.stop();
      onQuit();
    },
    version,
  });
  const mod = await createModule({ host });
  const fit = new StageFit(stage, mod._kt_stage_width(), mod._kt_stage_height());
  window.addEventListener('resize', fit.update);
  const clock = new AppClock();
  const step = (t) => {
    const started = profile ? performance.now() : 0;
    const next = mod._kt_frame(t);
    const stepped = profile ? performance.now() : 0;
    applier.apply(mod);
    if (profile) {
      profile.step.push(stepped - started);
      profile.apply.push(performance.now() - stepped);
    }
    return next;
  };
  const repaintStep = (t) => {
    step(t);
    applier.reset();
    mod._kt_repaint();
    applier.apply(mod);
    return ANIMATING;
  };
  loop = new FrameLoop(clock, repaintEveryFrame ? repaintStep : step);
  host.attach(mod, loop.run);
  mod._kt_start(randomSeed());
  forwardInput(mod, loop, fit, host);
  // For tests and tools: the id (a node's ktId) of the element that a tap at
  // this page point would reach, or 0.
  stage.ktHitTest = (clientX, clientY) => mod._kt_hit_test(...fit.toStage({ clientX, clientY }));
  loop.run();
  performance.mark('kotaran-first-frame');
  followVisibility(mod, clock, loop, host);
  return { mod, clock, loop };
}
