// Applies one frame's command buffer (see CommandBufferSink.h) to DOM nodes:
// one absolutely placed <div class="n"> per element, nested like the
// elements, with the element's picture and text as layers under its children.
// A node is placed by its transform alone, so that moving it needs no layout,
// except while it runs a looping motion (which adds its own transform about
// the element's pivot). Every string from the core goes in through textContent, attributes or
// encoded URLs, never as markup.

const OP_CREATE = 1, OP_DESTROY = 2, OP_MOVE = 3, OP_NAME = 4, OP_RECT = 5, OP_VISIBLE = 6, OP_CLIP = 7,
  OP_TEXT = 8, OP_IMAGE = 9, OP_CLEAR_IMAGE = 10, OP_AMBIENT = 11, OP_DISABLED = 12, OP_BACKDROP = 13,
  OP_ACCESS = 14, OP_LANGUAGE = 15;
const FIT_COVER = 1, FIT_BLEED = 2;

const JUSTIFY = ['flex-start', 'center', 'flex-end'];
const TEXT_ALIGN = ['left', 'center', 'right'];
// Roboto's natural line height, so that line spacing 1 is the face's own.
const LINE_HEIGHT = 1.17;
const PICTURE_NAME = /^[A-Za-z0-9_-]+$/;

const decoder = new TextDecoder();

// Layout units to a hundredth and scales to a ten-thousandth: finer than a
// phone's pixels, and short strings are quicker to write and for the browser
// to read than a float's seventeen digits.
const units = (v) => Math.round(v * 100) / 100;
const ratio = (v) => Math.round(v * 10000) / 10000;

function rgba(c) {
  return `rgba(${c & 255},${(c >>> 8) & 255},${(c >>> 16) & 255},${((c >>> 24) & 255) / 255})`;
}

function isWhite(c) {
  return (c & 0xffffff) === 0xffffff;
}

// A custom property of the page's :root rules, read from the style sheets
// themselves: getComputedStyle would style the whole page there and then.
function inlineArtValue(property) {
  for (const sheet of document.styleSheets) {
    let rules;
    try {
      rules = sheet.cssRules;
    } catch {
      continue; // another origin's sheet
    }
    for (const rule of rules) {
      const value = rule.selectorText === ':root' ? rule.style.getPropertyValue(property) : '';
      if (value) return value;
    }
  }
  return '';
}

class Node {
  constructor(id) {
    this.el = document.createElement('div');
    this.el.className = 'n';
    this.el.ktId = id;
    this.style = this.el.style; // read once: the getter costs on every frame of a moving node
    this.picture = null; // layer <img> or mask <div>
    this.pictureUrl = '';
    this.text = null; // layer <div class="p">
    this.textStyle = '';
    this.moving = false; // runs a looping motion
    this.root = false; // a root of the stage, which fills it
    this.rect = new Float32Array(10).fill(NaN);
  }

  get layers() {
    return (this.picture ? 1 : 0) + (this.text ? 1 : 0);
  }
}

export class DomApplier {
  // `inlineArt`: names of pictures the page holds as CSS variables --art-NAME.
  constructor(stage, artBase = 'art/', inlineArt = []) {
    this.stage = stage;
    this.artBase = artBase;
    this.inlineArt = new Set(inlineArt);
    this.inlineUrls = new Map();
    this.nodes = new Map();
  }

  // Forgets every node (the core is about to send the whole tree again).
  reset() {
    for (const node of this.nodes.values()) node.el.remove();
    this.nodes.clear();
  }

  apply(mod) {
    // The heap views are replaced whenever the wasm memory grows.
    const u32 = mod.HEAPU32, f32 = mod.HEAPF32, u8 = mod.HEAPU8;
    let i = mod._kt_commands() >>> 2;
    const end = i + mod._kt_command_count();
    const str = () => {
      const n = u32[i++];
      const s = n ? decoder.decode(u8.subarray(i * 4, i * 4 + n)) : '';
      i += (n + 3) >>> 2;
      return s;
    };
    while (i < end) {
      const op = u32[i++], id = u32[i++];
      switch (op) {
        case OP_CREATE: {
          const parent = u32[i++], index = u32[i++];
          this.create(id, parent, index, str(), str());
          break;
        }
        case OP_DESTROY:
          this.destroy(id);
          break;
        case OP_MOVE: {
          const parent = u32[i++], index = u32[i++];
          const node = this.nodes.get(id);
          if (node) this.place(node, parent, index);
          break;
        }
        case OP_NAME: {
          const name = str(), tag = str();
          const node = this.nodes.get(id);
          if (node) setName(node, name, tag);
          break;
        }
        case OP_RECT: {
          // The stage's roots always fill the stage.
          const node = this.nodes.get(id);
          if (node && !node.root) setRect(node, f32, i);
          i += 10;
          break;
        }
        case OP_VISIBLE: {
          const node = this.nodes.get(id);
          if (node) node.el.style.display = u32[i] ? '' : 'none';
          i++;
          break;
        }
        case OP_CLIP: {
          const node = this.nodes.get(id);
          if (node) node.el.style.overflow = u32[i] ? 'hidden' : '';
          i++;
          break;
        }
        case OP_TEXT: {
          const count = u32[i++];
          const style = {
            size: f32[i], color: u32[i + 1], packed: u32[i + 2], lineSpacing: f32[i + 3],
            shadowX: f32[i + 4], shadowY: f32[i + 5], shadowColor: u32[i + 6],
          };
          i += 7;
          const runs = [];
          for (let r = 0; r < count; r++) {
            const size = f32[i], color = u32[i + 1], flags = u32[i + 2];
            i += 3;
            runs.push({ size, color, flags, text: str() });
          }
          const node = this.nodes.get(id);
          if (node) setText(node, runs, style);
          break;
        }
        case OP_IMAGE: {
          const color = u32[i], round = f32[i + 1];
          const fit = { flags: u32[i + 2], x: f32[i + 3], y: f32[i + 4], w: f32[i + 5], h: f32[i + 6] };
          i += 7;
          const picture = str(), svg = str();
          const node = this.nodes.get(id);
          if (node) this.setImage(node, picture, svg, color, round, fit);
          break;
        }
        case OP_CLEAR_IMAGE: {
          const node = this.nodes.get(id);
          if (node) clearImage(node);
          break;
        }
        case OP_AMBIENT: {
          const motion = str();
          const node = this.nodes.get(id);
          if (node) setMotion(node, motion);
          break;
        }
        case OP_DISABLED: {
          const node = this.nodes.get(id);
          if (node) setDisabled(node, u32[i] !== 0);
          i++;
          break;
        }
        case OP_ACCESS: {
          const role = str(), name = str();
          const node = this.nodes.get(id);
          if (node) setAccess(node, role, name);
          break;
        }
        case OP_LANGUAGE:
          document.documentElement.lang = str();
          break;
        case OP_BACKDROP: {
          const color = u32[i++];
          const picture = str();
          this.setBackdrop(picture, color);
          break;
        }
        default:
          throw new Error(`unknown render command ${op}`);
      }
    }
  }

  // The screen's background, stretched to cover the bands around the stage.
  setBackdrop(picture, color) {
    const s = document.body.style;
    s.backgroundColor = rgba(color);
    const url = picture ? this.pictureUrl(picture) : '';
    s.backgroundImage = url ? `url("${url}")` : 'none';
    s.backgroundSize = 'cover';
    s.backgroundPosition = 'center';
  }

  create(id, parent, index, name, tag) {
    this.destroy(id);
    const node = new Node(id);
    setName(node, name, tag);
    this.nodes.set(id, node);
    this.place(node, parent, index);
  }

  destroy(id) {
    const node = this.nodes.get(id);
    if (!node) return;
    for (const child of node.el.querySelectorAll('.n')) this.nodes.delete(child.ktId);
    this.nodes.delete(id);
    node.el.remove();
  }

  // Puts the node at sibling position `index` among its parent's element
  // nodes (the parent's own layers come first).
  place(node, parentId, index) {
    const parent = this.nodes.get(parentId);
    const host = parent ? parent.el : this.stage;
    node.root = !parent;
    if (node.el.parentNode === host) node.el.remove();
    const ref = host.children[(parent ? parent.layers : 0) + index] || null;
    host.insertBefore(node.el, ref);
  }

  // A picture by name as a URL, or '': the page's own copy of one it holds
  // inline, else its file.
  pictureUrl(picture) {
    if (this.inlineArt.has(picture)) {
      if (!this.inlineUrls.has(picture)) {
        const value = inlineArtValue(`--art-${picture}`);
        this.inlineUrls.set(picture, /^\s*url\("(.*)"\)\s*$/.exec(value)?.[1] ?? '');
      }
      if (this.inlineUrls.get(picture)) return this.inlineUrls.get(picture);
    }
    return PICTURE_NAME.test(picture) ? `${this.artBase}${picture}.svg` : '';
  }

  setImage(node, picture, svg, color, round, fit) {
    const el = node.el;
    el.style.borderRadius = round > 0 ? `${round}px` : '';
    let url = '';
    if (picture) {
      url = this.pictureUrl(picture);
    } else if (svg) {
      url = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
    }
    const bleed = (fit.flags & FIT_BLEED) !== 0;
    if (!url && !bleed) {
      removePicture(node);
      el.style.backgroundColor = picture ? '' : rgba(color);
      return;
    }
    el.style.backgroundColor = '';
    if (!url) {
      // A plain colour over the whole stage: a layer of its own.
      if (node.picture?.className !== 'i fill') {
        removePicture(node);
        node.picture = document.createElement('div');
        node.picture.className = 'i fill';
        el.insertBefore(node.picture, el.firstChild);
      }
      node.picture.style.backgroundColor = picture ? '' : rgba(color);
      placeLayer(node.picture, fit);
      return;
    }
    const tinted = !isWhite(color);
    let layer = node.picture;
    if (!layer || layer.classList.contains('fill') || (layer.tagName === 'IMG') === tinted) {
      removePicture(node);
      layer = document.createElement(tinted ? 'div' : 'img');
      layer.className = 'i';
      if (!tinted) {
        layer.alt = '';
        layer.draggable = false;
      }
      el.insertBefore(layer, el.firstChild);
      node.picture = layer;
      node.pictureUrl = '';
    }
    if (node.pictureUrl !== url) {
      node.pictureUrl = url;
      if (tinted) {
        const mask = `url("${url}")`;
        layer.style.webkitMaskImage = mask;
        layer.style.maskImage = mask;
      } else {
        layer.src = url;
      }
    }
    if (tinted) {
      layer.style.backgroundColor = rgba(color);
    } else {
      const alpha = (color >>> 24) & 255;
      layer.style.opacity = alpha === 255 ? '' : String(alpha / 255);
    }
    layer.classList.toggle('cover', (fit.flags & FIT_COVER) !== 0);
    placeLayer(layer, fit);
  }
}

// A bleeding layer covers the whole stage, given in the node's own units.
function placeLayer(layer, fit) {
  const s = layer.style;
  if (fit.flags & FIT_BLEED) {
    s.inset = 'auto';
    s.left = `${fit.x}px`;
    s.top = `${fit.y}px`;
    s.width = `${fit.w}px`;
    s.height = `${fit.h}px`;
    s.borderRadius = '0';
  } else if (s.left) {
    s.inset = s.left = s.top = s.width = s.height = s.borderRadius = '';
  }
}

// Buttons are read as buttons, named by their text or by a name of their
// own, and can be reached from the keyboard.
function setAccess(node, role, name) {
  const el = node.el;
  if (role) el.setAttribute('role', role);
  else el.removeAttribute('role');
  if (name) el.setAttribute('aria-label', name);
  else el.removeAttribute('aria-label');
  if (role === 'button') el.tabIndex = 0;
  else el.removeAttribute('tabindex');
}

function setDisabled(node, disabled) {
  node.el.classList.toggle('disabled', disabled);
  if (disabled) node.el.setAttribute('aria-disabled', 'true');
  else node.el.removeAttribute('aria-disabled');
}

function setName(node, name, tag) {
  node.el.dataset.name = name;
  node.el.dataset.tag = tag;
}

// Places the node: its offset in the parent as a translation, before its
// turn and scale about the pivot; with a looping motion, by its offset.
function setRect(node, f32, at) {
  const last = node.rect;
  const s = node.style;
  const x = f32[at], y = f32[at + 1], w = f32[at + 2], h = f32[at + 3];
  const sx = f32[at + 4], sy = f32[at + 5], rot = f32[at + 6], px = f32[at + 7], py = f32[at + 8];
  const opacity = f32[at + 9];
  if (w !== last[2]) s.width = `${units(w)}px`;
  if (h !== last[3]) s.height = `${units(h)}px`;
  const moved = x !== last[0] || y !== last[1];
  const plain = sx === 1 && sy === 1 && rot === 0;
  const wasPlain = last[4] === 1 && last[5] === 1 && last[6] === 0;
  if (moved || sx !== last[4] || sy !== last[5] || rot !== last[6]) {
    // One factor where both are the same: a shorter string is a quicker parse.
    const scale = sx === sy ? ratio(sx) : `${ratio(sx)},${ratio(sy)}`;
    const own = plain ? '' : ` rotate(${units(rot)}deg) scale(${scale})`;
    if (node.moving) {
      if (moved) {
        s.left = `${units(x)}px`;
        s.top = `${units(y)}px`;
      }
      s.transform = own;
    } else {
      s.transform = `translate(${units(x)}px,${units(y)}px)${own}`;
    }
  }
  if (plain !== wasPlain || px !== last[7] || py !== last[8]) {
    s.transformOrigin = plain ? '' : `${px * 100}% ${py * 100}%`;
  }
  if (opacity !== last[9]) s.opacity = opacity >= 1 ? '' : String(Math.max(0, ratio(opacity)));
  for (let k = 0; k < 10; k++) last[k] = f32[at + k];
}

function setText(node, runs, style) {
  const el = node.el;
  let p = node.text;
  if (!p) {
    p = document.createElement('div');
    p.className = 'p';
    el.insertBefore(p, el.children[node.picture ? 1 : 0] || null);
    el.classList.add('tx');
    node.text = p;
  }
  const align = style.packed & 255, flags = (style.packed >>> 8) & 255, font = (style.packed >>> 16) & 255;
  // The same style as last time is not written again (a running count, say).
  const key = `${style.size} ${style.color} ${style.packed} ${style.lineSpacing} ${style.shadowX} ${style.shadowY} ${style.shadowColor}`;
  if (node.textStyle !== key) {
    node.textStyle = key;
    const row = Math.floor(align / 3), col = align % 3;
    el.style.alignItems = JUSTIFY[row] || 'center';
    el.style.justifyContent = JUSTIFY[col] || 'center';
    const ps = p.style;
    ps.textAlign = TEXT_ALIGN[col] || 'center';
    ps.fontSize = `${style.size}px`;
    ps.color = rgba(style.color);
    ps.fontWeight = flags & 1 ? '700' : '';
    ps.fontStyle = flags & 2 ? 'italic' : '';
    ps.whiteSpace = flags & 4 ? 'pre-wrap' : 'pre';
    ps.lineHeight = String(LINE_HEIGHT * (style.lineSpacing || 1));
    ps.textShadow = flags & 8 ? `${style.shadowX}px ${style.shadowY}px 0 ${rgba(style.shadowColor)}` : '';
    p.classList.toggle('display', font === 1);
  }
  if (runs.length === 1 && runs[0].flags === 0 && runs[0].size === 0) {
    p.textContent = runs[0].text;
    return;
  }
  const spans = runs.map((run) => {
    const span = document.createElement('span');
    span.textContent = run.text;
    if (run.size > 0) span.style.fontSize = `${run.size}px`;
    if (run.flags & 1) span.style.color = rgba(run.color);
    if (run.flags & 2) span.style.fontWeight = '700';
    if (run.flags & 4) span.style.fontStyle = 'italic';
    return span;
  });
  p.replaceChildren(...spans);
}

// "pulse 1.2": the motion's name and the length of one cycle in seconds. A
// node with a motion is placed by its offset, so that the motion's own
// transform turns and scales it about its pivot.
function setMotion(node, motion) {
  const [name, period] = motion.split(' ');
  const seconds = Number(period);
  const s = node.el.style;
  if (name) node.el.dataset.motion = name;
  else delete node.el.dataset.motion;
  s.animationDuration = name && seconds > 0 ? `${seconds}s` : '';
  if (Boolean(name) === node.moving) return;
  node.moving = Boolean(name);
  s.left = '';
  s.top = '';
  s.transform = '';
  const last = node.rect;
  if (Number.isNaN(last[0])) return;
  const rect = Float32Array.from(last);
  last.fill(NaN);
  setRect(node, rect, 0);
}

function removePicture(node) {
  if (!node.picture) return;
  node.picture.remove();
  node.picture = null;
  node.pictureUrl = '';
}

function clearImage(node) {
  removePicture(node);
  node.el.style.backgroundColor = '';
  node.el.style.borderRadius = '';
}
