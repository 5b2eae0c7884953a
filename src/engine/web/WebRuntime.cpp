#include "WebRuntime.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../Button.h"
#include "../Engine.h"
#include "../StoreFolder.h"
#include "CommandBufferSink.h"
#include "WebAudio.h"
#include "WebDevice.h"
#include "WebHttp.h"
#include "WebLog.h"
#include "WebPeer.h"
#include "WebScan.h"
#include "WebStore.h"

using namespace kt;

namespace {

// kt_frame's answers besides a due time.
constexpr double kNothingDue = -1;
constexpr double kAnimating = -2;

struct WebApp {
    explicit WebApp(Services services) : engine(std::move(services)) {}
    Engine engine;
    CommandBufferSink sink;
    WebHttp* http = nullptr;
    WebDevice* device = nullptr;
    WebStore* store = nullptr;
    WebPeer* peer = nullptr;
    WebScan* scan = nullptr;
};

WebApp* app = nullptr;

}  // namespace

namespace kt {

void StartWebApp(double seed, bool reducedMotion, const std::function<void(Engine&)>& start) {
    Services services;
    auto log = std::make_unique<WebLog>();
    auto store = std::make_unique<WebStore>(*log);
    WebStore* storeService = store.get();
    services.store = std::move(store);
    services.files = std::make_unique<StoreFolder>(*services.store);
    services.audio = std::make_unique<WebAudio>();
    auto http = std::make_unique<WebHttp>();
    WebHttp* httpService = http.get();
    services.http = std::move(http);
    auto device = std::make_unique<WebDevice>(*log);
    WebDevice* deviceService = device.get();
    services.device = std::move(device);
    auto peer = std::make_unique<WebPeer>();
    WebPeer* peerService = peer.get();
    services.peer = std::move(peer);
    auto scan = std::make_unique<WebScan>();
    WebScan* scanService = scan.get();
    services.scan = std::move(scan);
    services.log = std::move(log);
    app = new WebApp(std::move(services));
    app->peer = peerService;
    app->scan = scanService;
    app->http = httpService;
    app->device = deviceService;
    app->store = storeService;
    deviceService->reducedMotion = reducedMotion;
    Engine& engine = app->engine;
    engine.Random().Seed(static_cast<uint64_t>(seed));
    engine.SetRenderSink(&app->sink);
    start(engine);
}

}  // namespace kt

extern "C" {

// The window in CSS pixels and its safe-area insets; the page then sizes the
// stage in layout units and scales it by kt_stage_scale.
EMSCRIPTEN_KEEPALIVE void kt_viewport(float width, float height, float top, float right, float bottom, float left) {
    app->engine.SetViewport(
        {.width = width, .height = height, .insetTop = top, .insetRight = right, .insetBottom = bottom, .insetLeft = left});
}
EMSCRIPTEN_KEEPALIVE double kt_stage_width() { return app->engine.StageSize().x; }
EMSCRIPTEN_KEEPALIVE double kt_stage_height() { return app->engine.StageSize().y; }
EMSCRIPTEN_KEEPALIVE double kt_stage_scale() { return app->engine.StageScale(); }

// Writes what start-up built without running a frame, for the first paint:
// the page calls it once, after kt_start and kt_viewport.
EMSCRIPTEN_KEEPALIVE void kt_render() {
    app->sink.Clear();
    app->engine.Render();
}

// Runs one frame at app time t (seconds). Returns the app time of the next
// due call, -1 when nothing is due, or -2 while something animates.
EMSCRIPTEN_KEEPALIVE double kt_frame(double t) {
    app->sink.Clear();
    app->engine.RunFrame(t);
    if (app->engine.Animating()) return kAnimating;
    double next = app->engine.NextWake();
    return next < 0 ? kNothingDue : next;
}

// Sends the whole tree again, for a page that lost its nodes.
EMSCRIPTEN_KEEPALIVE void kt_repaint() {
    app->sink.Clear();
    app->engine.RepaintAll();
}

EMSCRIPTEN_KEEPALIVE const uint32_t* kt_commands() { return app->sink.words.data(); }
EMSCRIPTEN_KEEPALIVE int kt_command_count() { return static_cast<int>(app->sink.words.size()); }

// kind: 0 down, 1 move, 2 up, 3 cancel; the point in stage units.
EMSCRIPTEN_KEEPALIVE void kt_pointer(int kind, float x, float y) {
    Engine& engine = app->engine;
    switch (kind) {
        case 0: engine.PointerDown(Vec2(x, y)); break;
        case 1: engine.PointerMove(Vec2(x, y)); break;
        case 2: engine.PointerUp(Vec2(x, y)); break;
        default: engine.PointerCancel(); break;
    }
}

// key: 0 back, 1 space.
EMSCRIPTEN_KEEPALIVE void kt_key(int key) { app->engine.KeyDown(key == 0 ? Key::Back : Key::Space); }

// The id of the element that a tap at stage point (x, y) would reach (the
// button that takes it), or 0: lets a test check a tap before it makes it.
EMSCRIPTEN_KEEPALIVE uint32_t kt_hit_test(float x, float y) {
    Element* hit = app->engine.HitTest(Vec2(x, y));
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    return hit ? hit->id : 0;
}

EMSCRIPTEN_KEEPALIVE void kt_touches(int count) { app->engine.SetTouchCount(count); }

// A button pressed from the keyboard or by assistive technology.
EMSCRIPTEN_KEEPALIVE void kt_activate(uint32_t id) { app->engine.Activate(id); }

EMSCRIPTEN_KEEPALIVE void kt_reduced_motion(int on) { app->device->reducedMotion = on != 0; }

EMSCRIPTEN_KEEPALIVE void kt_http_done(uint32_t id, const char* body, int length) {
    app->http->Done(id, body && length > 0 ? std::string(body, static_cast<size_t>(length)) : std::string());
}

// A peer link's own description, gathered (length 0: none could be made).
EMSCRIPTEN_KEEPALIVE void kt_peer_described(int id, const char* sdp, int length) {
    app->peer->Described(id, sdp && length > 0 ? std::string(sdp, static_cast<size_t>(length)) : std::string());
}

// state: PeerService::LinkState's order (0 Connecting ... 4 Closed).
EMSCRIPTEN_KEEPALIVE void kt_peer_state(int id, int state) {
    if (state >= 0 && state <= static_cast<int>(PeerService::LinkState::Closed))
        app->peer->StateChanged(id, static_cast<PeerService::LinkState>(state));
}

EMSCRIPTEN_KEEPALIVE void kt_peer_message(int id, const char* text, int length) {
    if (text && length >= 0) app->peer->Received(id, std::string(text, static_cast<size_t>(length)));
}

// The camera read a code in scan `scan` (length < 0: no camera to use).
EMSCRIPTEN_KEEPALIVE void kt_scan_read(int scan, const char* text, int length) {
    if (length < 0) app->scan->Failed(scan);
    else if (text) app->scan->Read(scan, std::string(text, static_cast<size_t>(length)));
}

// Another window of the app saved the store.
EMSCRIPTEN_KEEPALIVE void kt_store_changed() { app->store->TakeIn(); }

EMSCRIPTEN_KEEPALIVE void kt_update_failed() { app->device->UpdateFailed(); }

EMSCRIPTEN_KEEPALIVE void kt_visibility(int visible) {
    if (visible) app->device->PageShown();
    else app->engine.PageHidden();
}

}  // extern "C"
