#pragma once
// The engine the app runs on: the stage tree, screens, templates, timed
// calls, input, animation and the services.
//
//   Engine engine{HeadlessServices()};               // or the browser's
//   engine.RegisterScreen("Game", BuildGameScreen);
//   engine.RegisterTemplate("ExitPanel", BuildExitPanel);
//   engine.LoadScreen("Game");
//   engine.RunFrame(0.0);                            // one frame at t = 0
//   double next = engine.NextWake();                 // when to run the next
//
// The stage is the window in layout units (the page takes its size and scale
// from here, see SetViewport). Its root holds the screen root (the screen on
// show, replaced by LoadScreen) and, above it, the persistent root (elements
// and components that live for the whole run); both are the screen's column.
//
// A frame: posted calls run, queued input is dispatched, per-frame steps see
// the time since the previous frame, due timed calls run, animations advance,
// then the layout is brought up to date and the changes go to the renderer.
//
// Steps. Every handler, timed call, per-frame step, Awake/Start and screen
// build runs as a step of this engine. While a step runs, a screen switch or
// a destruction it asks for waits; when the outermost step returns the engine
// settles: new components start, deferred destructions and a pending screen
// switch happen, until nothing is left. Outside any step (the host, a test)
// the same requests happen at once. Each engine counts its own steps: two
// engines in one process never wait for each other.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../base/Assert.h"
#include "AudioService.h"
#include "Component.h"
#include "DataFolder.h"
#include "DeviceService.h"
#include "Element.h"
#include "HttpService.h"
#include "Input.h"
#include "KeyValueStore.h"
#include "LogService.h"
#include "PeerService.h"
#include "../base/RandomSource.h"
#include "Registry.h"
#include "RenderSink.h"
#include "ScanService.h"
#include "Scheduler.h"

namespace kt {

class Animator;
class ScrollView;

// What the engine reaches the outside through; every pointer is set.
struct Services {
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<HttpService> http;
    std::unique_ptr<DeviceService> device;
    std::unique_ptr<DataFolder> files;  // the app's private data folder
    std::unique_ptr<PeerService> peer;
    std::unique_ptr<ScanService> scan;  // the camera, reading QR codes
    std::unique_ptr<LogService> log;
    RandomSource random;
};

class Engine {
public:
    // One portrait column as screens are designed: kStageWidth wide and, as
    // the phone's shape allows, kStageHeight (9:16) to kStageMaxHeight (9:22)
    // tall.
    static constexpr float kStageWidth = 1242;
    static constexpr float kStageHeight = 2208;
    static constexpr float kStageMaxHeight = 2730;
    static constexpr double kFrame = 1.0 / 60.0;
    // No tap target should be smaller: 44 CSS pixels on the narrowest phone
    // (360 px for the column's 1242 units); no text is drawn smaller than
    // MinTextSize (RenderSink.h).
    static constexpr float kMinTapSize = 156;

    // The window in CSS pixels and the edges of it that a notch or the
    // system's bars cover.
    struct Viewport {
        float width = kStageWidth, height = kStageHeight;
        float insetTop = 0, insetRight = 0, insetBottom = 0, insetLeft = 0;
        bool operator==(const Viewport& o) const;
    };
    // The stage fills the window at StageScale() pixels per unit: the column
    // of kStageWidth x kStageHeight just fits the safe part of it. The screen
    // root and the persistent root are the column, centred in the safe part:
    // kStageWidth wide (or the screen's width, where it has asked for more
    // and the window has room), as tall as the safe part up to
    // kStageMaxHeight; what lies beyond is the stage's, which bleeding
    // pictures reach (Image::bleed). A new viewport lays everything out again
    // and tells every component (Component::OnStageResized). The default is
    // one column at scale 1.
    void SetViewport(const Viewport& v);
    const Viewport& GetViewport() const { return viewport; }
    float StageScale() const { return stageScale; }
    Vec2 StageSize() const { return stageSize; }
    Rect ScreenRect() const { return screenRect; }
    // The width the screen on show would take where the window has room (a
    // screen that can lay two columns side by side asks for two); each new
    // screen starts with one.
    void SetScreenWidth(float width);
    bool WideScreen() const { return screenRect.w > kStageWidth; }

    explicit Engine(Services services);
    ~Engine();

    Services services;
    KeyValueStore& Store() { return *services.store; }
    AudioService& Audio() { return *services.audio; }
    HttpService& Http() { return *services.http; }
    DeviceService& Device() { return *services.device; }
    DataFolder& Files() { return *services.files; }
    PeerService& Peer() { return *services.peer; }
    ScanService& Scan() { return *services.scan; }
    RandomSource& Random() { return services.random; }
    void Log(const std::string& line) { services.log->Log(line); }
    void Warn(const std::string& line) { services.log->Warn(line); }

    // Clock.
    double Time() const { return now; }
    float DeltaTime() const { return deltaTime; }

    // Tree.
    Element* StageRoot() const { return stage.get(); }
    Element* ScreenRoot() const { return screenRoot; }
    Element* PersistentRoot() const { return persistentRoot; }

    // Screens.
    void RegisterScreen(const std::string& name, std::function<void(Element* root)> builder);
    bool HasScreen(const std::string& name) const { return screens.count(name) != 0; }
    // Destroys the screen on show (its components and their calls with it) and
    // builds the named one; asked for inside a step, it does so when the step
    // returns (the last request wins). An unknown name logs a warning and
    // changes nothing.
    void LoadScreen(const std::string& name);
    const std::string& ScreenName() const { return screenName; }
    // The layer of the screen on show that pop-ups go into; set by the builder.
    Ref<Element> screenOverlay;
    // What shows around the stage on phones of another shape (a screen's
    // background picture); each new screen starts with plain black.
    void SetBackdrop(const std::string& picture, Color32 color);
    const std::string& BackdropPicture() const { return backdropPicture; }
    Color32 BackdropColor() const { return backdropColor; }
    std::function<void(const std::string& name)> onScreenOpened;
    // The language of the texts on show, as a language tag ("en", "ms"), for
    // the renderer and what reads the page aloud.
    void SetLanguage(const std::string& code);
    const std::string& Language() const { return language; }

    // Templates.
    void RegisterTemplate(const std::string& name, std::function<void(Element* root)> builder);
    bool HasTemplate(const std::string& name) const { return templates.count(name) != 0; }
    // A fresh copy under `parent` (last child), named after the template.
    // Returns nullptr (and warns) for an unknown template.
    Element* Instantiate(const std::string& name, Element* parent);
    // Builds a subtree through `builder` with the same life rules as a copy.
    Element* Build(Element* parent, const std::string& name, const std::function<void(Element* root)>& builder);

    // Destroys the element and its subtree: at once outside a step, at the end
    // of the current step inside one, or `delay` seconds later (the element
    // stays whole, and its Refs valid, until then). Destroying what is already
    // going, or the stage, screen or persistent root, does nothing.
    void Destroy(Element* element, float delay = 0);

    // The one component of a findable kind (Registry.h), or null; Fill points
    // each field (a T* or a Ref<T>) at the one of its kind.
    template <class T>
    T* Find() const {
        return registry.Find<T>();
    }
    template <class... Fields>
    void Fill(Fields&... fields) const {
        registry.Fill(fields...);
    }
    // The first component of the kind in the whole tree, depth first: a
    // search, for tests and tools that look at any kind.
    template <class T>
    T* FindObject() const {
        return stage->GetInChildren<T>();
    }
    // Timed calls and sequence steps still to run.
    size_t PendingCallCount() const { return scheduler.PendingCount(); }

    // Frame loop.
    void RunFrame(double time);
    // When the next frame is wanted: the next frame time while something
    // animates, else the earliest due call; negative when nothing is due.
    double NextWake();
    bool Animating() const;
    void Post(std::function<void()> fn);  // runs in the next frame
    // Runs in the first frame at or after app time `time`, after the timed
    // calls due before it (for a service whose answer takes time to come).
    void PostAt(double time, std::function<void()> fn);
    void SetRenderSink(RenderSink* sink);
    void UpdateLayout();
    // Sends the changes to the renderer without running a frame: what start-up
    // built can be painted before the work it posted for the first frame.
    void Render() { Flush(); }
    // Sends every node to the renderer again (a renderer that lost its state).
    void RepaintAll();

    // Input.
    Input input;
    void PointerDown(Vec2 stagePoint);
    void PointerMove(Vec2 stagePoint);
    void PointerUp(Vec2 stagePoint);
    void PointerCancel();
    void KeyDown(Key key);
    void SetTouchCount(int count);
    // The app went to the background: OnPageHidden() of every started
    // component, in tree order, as one step. The host runs a frame at the
    // present time first, so that the clock reads as it is.
    void PageHidden();
    // The element under the point that takes taps (topmost shown), or null.
    Element* HitTest(Vec2 stagePoint);
    // Presses the button of the element with this renderer id (the keyboard,
    // or assistive technology, named it) as a tap at a point inside it would,
    // in the next frame; nothing when such a tap would not reach it.
    void Activate(uint32_t elementId);
    // The element whose button was just tapped (valid in its handlers).
    Ref<Element> currentSelection;

private:
    friend class Element;
    friend class Component;
    friend class Animator;

    // Internal bookkeeping used by elements and components.
    Scheduler scheduler;
    Registry registry;
    uint32_t NewId() { return nextElementId++; }
    void OnElementDirty(Element* e, uint32_t bits, bool wasClean);
    void OnComponentAttached(Component* c);
    void OnComponentGone(Component* c);
    void OnActivationChanged();
    void AnimatorStarted(Animator* a);
    void AddFrameStep(Component* c);
    // Tells every component of the subtree that has not yet heard of its end:
    // OnDisable (if shown), then OnDestroy, parents first.
    void RetireSubtree(Element* root);
    void Retire(const std::vector<Component*>& all);
    int building = 0;
    int dispatchDepth = 0;  // steps of this engine now running

    void Settle();
    void LoadScreenNow(const std::string& name);
    void RunGuarded(const std::function<void()>& fn);
    void DestroyNow(Element* e);
    void CollectNew(Element* e, std::vector<Component*>& out);
    void AwakeAndQueueStart(const std::vector<Component*>& fresh);
    void LayoutSubtree(Element* e, const Rect& parentRect, Vec2 parentScale, Vec2 parentSize, float parentSpread);
    void ApplyViewport();
    void TellStageResized();
    void EmitSubtree(Element* e);
    void Flush();

    std::unique_ptr<Element> stage;
    Element* screenRoot = nullptr;
    Element* persistentRoot = nullptr;
    std::string screenName;
    std::map<std::string, std::function<void(Element*)>> screens;
    std::map<std::string, std::function<void(Element*)>> templates;

    double now = 0;
    double lastFrame = 0;
    bool firstFrame = true;
    float deltaTime = 0;
    uint32_t nextElementId = 1;

    std::vector<Component*> pendingAwake;
    std::vector<Ref<Component>> pendingStart;
    std::vector<Ref<Element>> pendingDestroy;
    std::vector<Ref<Component>> frameSteps;
    std::vector<Ref<Animator>> animators;
    std::vector<std::function<void()>> posted;
    std::vector<Ref<Element>> dirtyList;
    std::vector<Ref<Element>> flushing;  // dirtyList as Flush takes it, kept for its capacity
    std::vector<uint32_t> destroyedIds;
    bool layoutDirty = true;
    std::string backdropPicture;
    Color32 backdropColor{0, 0, 0, 255};
    bool backdropDirty = true;
    std::string language = "en";
    bool languageDirty = false;
    Viewport viewport;
    float stageScale = 1;
    Vec2 stageSize{kStageWidth, kStageHeight};
    Rect screenRect{0, 0, kStageWidth, kStageHeight};
    float screenWidth = kStageWidth;
    bool tearingDown = false;
    std::string pendingScreen;
    bool hasPendingScreen = false;

    struct PointerEvent {
        int kind;  // 0 down, 1 move, 2 up, 3 cancel
        Vec2 point;
    };
    std::vector<PointerEvent> pointerQueue;
    Ref<Element> pressed;
    Ref<ScrollView> pressedView;
    Vec2 pressPoint;
    bool dragging = false;
    int pendingTouchCount = -1;
    bool pendingBack = false, pendingSpace = false;

    RenderSink* sink = nullptr;
    std::unique_ptr<RenderSink> nullSink;
};

// The engine the element belongs to, for brevity in builders.
inline Engine& EngineOf(const Element* e) { return e->engine; }

}  // namespace kt
