// The frame benchmark's reference: the fixture's moving squares (?count=N)
// written straight from JavaScript, one node and one text node each, the
// same style changes on every animation frame. Records the time of each
// frame's writes in globalThis.kotaranProfile.apply (step stays 0).
const count = Number(new URLSearchParams(location.search).get('count')) || 50;
const profile = { step: [], apply: [] };
globalThis.kotaranProfile = profile;

const stage = document.getElementById('stage');
const scale = Math.min(innerWidth / 1242, innerHeight / 2208);
stage.style.cssText = `width:1242px;height:2208px;transform:scale(${scale})`;
const columns = Math.max(10, Math.ceil(Math.sqrt(count * 1.8)));
const cell = 1110 / columns;
const movers = [];
for (let i = 0; i < count; i++) {
  const el = document.createElement('div');
  el.className = 'n';
  const x = 120 + (i % columns) * cell, y = 300 + Math.floor(i / columns) * 320 * cell / 111;
  el.style.cssText = `left:${x - cell * 0.4}px;width:${cell * 0.8}px;height:${cell * 0.8}px;border-radius:20px;` +
    `background:rgb(${(80 + i * 3) & 255},180,220);display:flex;align-items:center;justify-content:center;` +
    `font-size:${36 * cell / 111}px;color:#fff`;
  el.textContent = String(i);
  stage.append(el);
  movers.push({ el, y: y - cell * 0.4, rise: 120 * cell / 111 });
}

const inOutQuad = (t) => (t < 0.5 ? 2 * t * t : 1 - (-2 * t + 2) ** 2 / 2);
function frame(now) {
  const started = performance.now();
  const t = (now / 1000) % 2;
  const half = t < 1 ? inOutQuad(t) : 1 - (t - 1);
  const grow = 1 + 0.3 * (t < 1 ? t : 2 - t);
  for (const m of movers) {
    m.el.style.top = `${m.y + m.rise * half}px`;
    m.el.style.transform = `rotate(${t * 180}deg) scale(${grow},${grow})`;
  }
  profile.step.push(0);
  profile.apply.push(performance.now() - started);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
performance.mark('kotaran-first-frame');
