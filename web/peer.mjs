// Peer links to other phones (for the core's WebPeer): one RTCPeerConnection
// each, with one data channel on a fixed stream, so that the descriptions
// the two sides exchange need nothing but their ICE and DTLS essentials.
// Every candidate is gathered before a description is handed over: the
// other side gets them all in one code.

// PeerService::LinkState's order.
const LINK_CONNECTING = 0, LINK_OPEN = 1, LINK_DISCONNECTED = 2, LINK_FAILED = 3, LINK_CLOSED = 4;
const DATA_CHANNEL = { negotiated: true, id: 0, ordered: true };
// A message longer than this many characters is longer than the core takes
// in bytes (PeerService::kMaxMessage): dropped before it is copied.
const MAX_MESSAGE_CHARS = 16 * 1024;
// Only an ICE server can keep gathering waiting; what came by then is used.
const GATHER_CAP_MS = 5000;

function gathered(pc) {
  return new Promise((done) => {
    if (pc.iceGatheringState === 'complete') return done();
    const timer = setTimeout(done, GATHER_CAP_MS);
    pc.addEventListener('icegatheringstatechange', () => {
      if (pc.iceGatheringState !== 'complete') return;
      clearTimeout(timer);
      done();
    });
  });
}

export class PeerLinks {
  constructor() {
    this.links = new Map();
    this.mod = null;
    this.wake = () => {};
  }

  attach(mod, wake) {
    this.mod = mod;
    this.wake = wake;
  }

  // A new link: with `remote` (an offer's description) it answers it, else it
  // makes an offer; its own description goes to the core once gathered.
  async open(id, remote, iceServer) {
    let pc, channel;
    try {
      pc = new RTCPeerConnection({ iceServers: iceServer ? [{ urls: iceServer }] : [] });
      channel = pc.createDataChannel('kotaran', DATA_CHANNEL);
    } catch {
      this.described(id, '');
      return;
    }
    const link = { pc, channel, state: -1 };
    this.links.set(id, link);
    channel.addEventListener('open', () => this.report(id, link, LINK_OPEN));
    channel.addEventListener('close', () => this.report(id, link, LINK_CLOSED));
    channel.addEventListener('message', (event) => this.message(id, link, event.data));
    pc.addEventListener('connectionstatechange', () => {
      const state = pc.connectionState;
      if (state === 'connecting' && link.state < 0) this.report(id, link, LINK_CONNECTING);
      else if (state === 'disconnected') this.report(id, link, LINK_DISCONNECTED);
      else if (state === 'failed') this.report(id, link, LINK_FAILED);
      else if (state === 'connected' && channel.readyState === 'open') this.report(id, link, LINK_OPEN);
    });
    try {
      if (remote) await pc.setRemoteDescription({ type: 'offer', sdp: remote });
      await pc.setLocalDescription();
      await gathered(pc);
      if (this.links.get(id) === link) this.described(id, pc.localDescription.sdp);
    } catch {
      if (this.links.get(id) === link) this.described(id, '');
    }
  }

  async accept(id, remote) {
    const link = this.links.get(id);
    if (!link) return;
    try {
      await link.pc.setRemoteDescription({ type: 'answer', sdp: remote });
    } catch {
      this.report(id, link, LINK_FAILED);
    }
  }

  send(id, text) {
    const link = this.links.get(id);
    if (link?.channel.readyState !== 'open') return;
    try {
      link.channel.send(text);
    } catch {
      // the channel closed meanwhile: its state says so
    }
  }

  close(id) {
    const link = this.links.get(id);
    if (!link) return;
    this.report(id, link, LINK_CLOSED);
  }

  report(id, link, state) {
    if (this.links.get(id) !== link || link.state === state) return;
    link.state = state;
    if (state === LINK_CLOSED) {
      this.links.delete(id);
      link.channel.close();
      link.pc.close();
    }
    this.mod._kt_peer_state(id, state);
    this.wake();
  }

  message(id, link, data) {
    if (this.links.get(id) !== link || typeof data !== 'string' || data.length > MAX_MESSAGE_CHARS) return;
    this.call('_kt_peer_message', id, data);
  }

  described(id, sdp) {
    this.call('_kt_peer_described', id, sdp);
  }

  call(name, id, text) {
    const mod = this.mod;
    const bytes = new TextEncoder().encode(text);
    const ptr = mod._malloc(Math.max(1, bytes.length));
    mod.HEAPU8.set(bytes, ptr);
    mod[name](id, ptr, bytes.length);
    mod._free(ptr);
    this.wake();
  }
}
