// The camera, reading QR codes (for the core's WebScan): what it sees shows
// in a video over the area the core names, and a frame is read every
// SCAN_EVERY_MS, by the browser's barcode detector where it has one for QR
// codes, else by the jsQR decoder that the app ships beside its page
// (loaded from `decoderUrl` the first time it is needed).

const SCAN_EVERY_MS = 200;
// Frames are read at most this wide: plenty for a code held before the camera.
const READ_WIDTH = 640;

let decoderLoading = null;

function loadDecoder(url) {
  decoderLoading ||= new Promise((done, fail) => {
    if (globalThis.jsQR) return done(globalThis.jsQR);
    const script = document.createElement('script');
    script.src = url;
    script.onload = () => (globalThis.jsQR ? done(globalThis.jsQR) : fail(new Error('no decoder')));
    script.onerror = () => {
      decoderLoading = null;
      fail(new Error('decoder not loaded'));
    };
    document.head.append(script);
  });
  return decoderLoading;
}

// A function from a playing video to the text of the code in its frame ('' for none).
async function qrReader(decoderUrl) {
  try {
    if ((await globalThis.BarcodeDetector?.getSupportedFormats())?.includes('qr_code')) {
      const detector = new BarcodeDetector({ formats: ['qr_code'] });
      return async (video) => (await detector.detect(video))[0]?.rawValue ?? '';
    }
  } catch {
    // no usable detector: the decoder reads instead
  }
  const decode = await loadDecoder(decoderUrl);
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', { willReadFrequently: true });
  return (video) => {
    if (!video.videoWidth || !video.videoHeight) return '';
    const scale = Math.min(1, READ_WIDTH / video.videoWidth);
    canvas.width = Math.round(video.videoWidth * scale);
    canvas.height = Math.round(video.videoHeight * scale);
    context.drawImage(video, 0, 0, canvas.width, canvas.height);
    const image = context.getImageData(0, 0, canvas.width, canvas.height);
    return decode(image.data, image.width, image.height)?.data ?? '';
  };
}

export class CodeScanner {
  constructor(decoderUrl) {
    this.decoderUrl = decoderUrl;
    this.mod = null;
    this.wake = () => {};
    this.stage = null;
    this.scan = 0;
    this.area = null;
    this.stream = null;
    this.video = null;
    this.timer = 0;
    this.place = this.place.bind(this);
  }

  attach(mod, wake, stage) {
    this.mod = mod;
    this.wake = wake;
    this.stage = stage;
  }

  // Scan number `scan` over the stage rectangle (x, y, w, h).
  async start(scan, x, y, w, h) {
    this.stop();
    this.scan = scan;
    this.area = { x, y, w, h };
    try {
      const stream = await navigator.mediaDevices.getUserMedia({ audio: false, video: { facingMode: 'environment' } });
      if (this.scan !== scan) {
        for (const track of stream.getTracks()) track.stop();
        return;
      }
      this.stream = stream;
      const video = document.createElement('video');
      video.className = 'scan-view';
      video.muted = true;
      video.playsInline = true;
      video.setAttribute('aria-hidden', 'true');
      video.srcObject = stream;
      document.body.append(video);
      this.video = video;
      this.place();
      window.addEventListener('resize', this.place);
      await video.play();
      const read = await qrReader(this.decoderUrl);
      let last = '';
      const tick = async () => {
        if (this.scan !== scan) return;
        let text = '';
        try {
          text = await read(video);
        } catch {
          text = '';
        }
        if (this.scan !== scan) return;
        if (text && text !== last) {
          last = text;
          this.report(scan, text);
        }
        this.timer = setTimeout(tick, SCAN_EVERY_MS);
      };
      tick();
    } catch {
      if (this.scan !== scan) return;
      this.stop();
      this.report(scan, null);
    }
  }

  stop() {
    this.scan = 0;
    clearTimeout(this.timer);
    window.removeEventListener('resize', this.place);
    for (const track of this.stream?.getTracks() ?? []) track.stop();
    this.video?.remove();
    this.stream = null;
    this.video = null;
  }

  // The video over the stage's area, wherever the stage is now.
  place() {
    if (!this.video || !this.stage) return;
    const box = this.stage.getBoundingClientRect();
    const scale = box.width / (parseFloat(this.stage.style.width) || 1);
    const { x, y, w, h } = this.area;
    Object.assign(this.video.style, {
      left: `${box.left + x * scale}px`,
      top: `${box.top + y * scale}px`,
      width: `${w * scale}px`,
      height: `${h * scale}px`,
    });
  }

  // A code read, or (text null) no camera.
  report(scan, text) {
    const mod = this.mod;
    if (text === null) {
      mod._kt_scan_read(scan, 0, -1);
    } else {
      const bytes = new TextEncoder().encode(text);
      const ptr = mod._malloc(Math.max(1, bytes.length));
      mod.HEAPU8.set(bytes, ptr);
      mod._kt_scan_read(scan, ptr, bytes.length);
      mod._free(ptr);
    }
    this.wake();
  }
}
