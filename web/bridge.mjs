// Runs the core in the page: the app's clock, the event-driven frame loop,
// the stage that fits the screen, and input. Nothing here knows the app.

import { DomApplier } from './dom-apply.mjs';
import { heldLocks, Host } from './host.mjs';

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

// Tells the core the window's size and the safe area that notches and bars
// leave, and sizes and scales the stage as the core answers: the stage is
// the whole window in layout units.
class StageFit {
  constructor(stage, mod, probe, changed) {
    this.stage = stage;
    this.mod = mod;
    this.probe = probe;
    this.changed = changed;
    this.scale = 1;
    this.update = this.update.bind(this);
    this.fit();
  }

  // On a change of the window: fits the stage again and runs a frame.
  update() {
    this.fit();
    this.changed();
  }

  // The window's size is read before the stage's is written, so that fitting
  // costs no layout of the stage.
  fit() {
    const root = document.documentElement;
    const inset = getComputedStyle(this.probe);
    const px = (value) => parseFloat(value) || 0;
    this.mod._kt_viewport(
      root.clientWidth,
      root.clientHeight,
      px(inset.paddingTop),
      px(inset.paddingRight),
      px(inset.paddingBottom),
      px(inset.paddingLeft),
    );
    this.scale = this.mod._kt_stage_scale();
    this.stage.style.width = `${this.mod._kt_stage_width()}px`;
    this.stage.style.height = `${this.mod._kt_stage_height()}px`;
    this.stage.style.transform = `scale(${this.scale})`;
  }

  // The stage's own box, so that a pinch-zoomed page maps taps alike.
  toStage(event) {
    const box = this.stage.getBoundingClientRect();
    const scale = box.width / (parseFloat(this.stage.style.width) || 1) || this.scale;
    return [(event.clientX - box.left) / scale, (event.clientY - box.top) / scale];
  }
}

// An element whose padding is the safe-area insets, for StageFit to read.
function safeAreaProbe() {
  let probe = document.getElementById('safe-area');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'safe-area';
    document.body.append(probe);
  }
  return probe;
}

function randomSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return (words[0] & 0x1fffff) * 2 ** 32 + words[1];
}

// The phone's back gesture goes back in history: one extra entry keeps the
// app in place, and each step back becomes the app's back key. Once the app
// has quit, the entry goes, so that the next step back leaves the page.
function guardHistory(onBack) {
  if (history.state?.kotaran !== 'guard') {
    history.replaceState({ kotaran: 'base' }, '');
    history.pushState({ kotaran: 'guard' }, '');
  }
  let released = false;
  window.addEventListener('popstate', () => {
    if (released) return;
    history.pushState({ kotaran: 'guard' }, '');
    onBack();
  });
  return () => {
    if (released) return;
    released = true;
    if (history.state?.kotaran === 'guard') history.back();
  };
}

// Runs `fn` in a task of its own, soon: not a timer, so a test's paused
// clock does not hold it back.
function nextTask(fn) {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    channel.port1.close();
    fn();
  };
  channel.port2.postMessage(null);
}

// Runs `fn` once the frame being drawn is on the screen.
function afterPaint(fn) {
  requestAnimationFrame(() => nextTask(fn));
}

// The faces that hide their text until they have loaded are fetched once the
// first screen shows, before it shows any text; the others when text needs them.
function loadFonts() {
  for (const face of document.fonts) {
    if (face.display === 'block' && face.status === 'unloaded') face.load().catch(() => {});
  }
}

// A Module.instantiateWasm for the glue that instantiates `compiled` (a
// promise of the compiled core, started by the page), or fetches and
// compiles `url` itself when that failed.
function instantiateFrom(compiled, url) {
  return (imports, receive) => {
    compiled
      .catch(() => fetch(url).then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)))
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
    return {};
  };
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
  // A click that no finger made comes from the keyboard or from what reads
  // the page aloud: it presses the button it names, as a tap at its place.
  const activate = (target) => {
    const node = target instanceof Element ? target.closest('.n[role="button"]') : null;
    if (!node) return false;
    mod._kt_activate(node.ktId);
    loop.run();
    return true;
  };
  window.addEventListener('click', (event) => {
    if (event.detail === 0 && activate(event.target)) event.preventDefault();
  });
  window.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && activate(document.activeElement)) event.preventDefault();
  });
  // The history entry waits for a task of its own, out of the first paint's way.
  let release = null;
  let released = false;
  nextTask(() => {
    if (released) return;
    release = guardHistory(() => {
      mod._kt_key(KEY_BACK);
      loop.run();
    });
  });
  window.addEventListener('contextmenu', (event) => event.preventDefault());
  return () => {
    released = true;
    if (release) release();
  };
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
// are, `inlineArt` the names of those the page holds inline (as CSS
// variables --art-NAME), `version` is the app's own version as its page was
// stamped, `core` a promise of the compiled core if the page started
// compiling it, with `coreUrl` to fetch it from should that fail, `stored`
// the stored settings if the page read them (see Host), `decoderUrl` where
// the camera's QR decoder is. `profile`
// ({step: [], apply: []}) collects the time of each frame's wasm step and DOM
// apply; `repaintEveryFrame` turns the page into the naive reference loop
// that rebuilds the whole tree on every animation frame.
export async function startApp(
  createModule,
  {
    stage,
    onQuit,
    artBase = 'art/',
    inlineArt = [],
    version = '',
    core = null,
    coreUrl = '',
    stored = null,
    decoderUrl = 'jsqr.js',
    profile = null,
    repaintEveryFrame = false,
  },
) {
  const applier = new DomApplier(stage, artBase, inlineArt);
  const held = heldLocks();
  let loop = null;
  let releaseHistory = () => {};
  const host = new Host({
    onQuit: () => {
      loop.stop();
      releaseHistory();
      onQuit();
    },
    version,
    stored,
    decoderUrl,
  });
  const mod = await createModule(core ? { host, instantiateWasm: instantiateFrom(core, coreUrl) } : { host });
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
  host.attach(mod, loop.run, stage);
  // kt_start builds the first screen and, once it knows the window, the page
  // shows it; the first frame, which does the rest of the app's start-up,
  // waits until it is painted.
  const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
  host.heldAtStart = await held;
  mod._kt_start(randomSeed(), lessMotion.matches ? 1 : 0);
  const fit = new StageFit(stage, mod, safeAreaProbe(), () => loop.run());
  mod._kt_render();
  applier.apply(mod);
  performance.mark('kotaran-first-frame');
  lessMotion.addEventListener('change', () => {
    mod._kt_reduced_motion(lessMotion.matches ? 1 : 0);
    loop.run();
  });
  window.addEventListener('resize', fit.update);
  releaseHistory = forwardInput(mod, loop, fit, host);
  // For tests and tools: the id (a node's ktId) of the element that a tap at
  // this page point would reach, or 0.
  stage.ktHitTest = (clientX, clientY) => mod._kt_hit_test(...fit.toStage({ clientX, clientY }));
  // For tools: the core's memory in bytes.
  stage.ktCoreMemory = () => mod.HEAPU8.byteLength;
  followVisibility(mod, clock, loop, host);
  afterPaint(() => {
    loop.run();
    loadFonts();
  });
  return { mod, clock, loop };
}
