/*
 * Drives the screen tree one frame at a time. RunFrame takes in what was queued since the last
 * frame (keys, posted functions, pointer events), then runs component updates, timed calls and
 * animators, and ends in Flush, which lays the tree out and reports changes to the render sink.
 * Calls into components run with dispatchDepth above zero; when the outermost one returns, Settle
 * carries out the screen switches, Start calls and destructions asked for meanwhile. Changes only
 * leave marks (dirty bits, dirtyList, layoutDirty) for the next layout or flush. Lists that
 * outlive a step mostly hold Refs, which read as empty once their target is gone.
 */
#include "Engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Animator.h"
#include "Button.h"
#include "GridLayout.h"
#include "Image.h"
#include "ScrollView.h"
#include "Text.h"
#include "TextMetrics.h"

namespace kt {

// Services hand their results back through Post, so a completion runs at the start of a later
// frame and not in the middle of whatever the engine is doing. The lambdas hold this, so the
// engine must stay at one address. The null sink means sink can be called without a check.
Engine::Engine(Services s) : services(std::move(s)), nullSink(std::make_unique<RenderSink>()) {
    services.http->post = [this](std::function<void()> fn) { Post(std::move(fn)); };
    services.device->post = [this](std::function<void()> fn) { Post(std::move(fn)); };
    services.peer->post = [this](std::function<void()> fn) { Post(std::move(fn)); };
    services.scan->post = [this](std::function<void()> fn) { Post(std::move(fn)); };
    sink = nullSink.get();
    // A timed call is dropped if its owner sits in a subtree whose destruction is already asked
    // for. A call without an owner runs regardless.
    scheduler.onRun = [this](const Component* owner, const std::function<void()>& fn) {
        if (owner && owner->element->BeingDestroyed()) return;
        RunGuarded(fn);
    };

    // The three roots must exist before ApplyViewport, which writes their layouts. Persistent is
    // added after Screen and so is drawn above it.
    stage = std::make_unique<Element>(*this, "Stage");
    screenRoot = stage->AddChild("Screen");
    persistentRoot = stage->AddChild("Persistent");
    ApplyViewport();
}

bool Engine::Viewport::operator==(const Viewport& o) const {
    return width == o.width && height == o.height && insetTop == o.insetTop && insetRight == o.insetRight &&
           insetBottom == o.insetBottom && insetLeft == o.insetLeft;
}

void Engine::SetViewport(const Viewport& v) {
    // A NaN in any field fails its comparison and is refused here, as is an infinite width or
    // height; the old viewport then stays in force.
    const bool usable = v.width > 0 && v.height > 0 && v.insetTop >= 0 && v.insetRight >= 0 && v.insetBottom >= 0 &&
                        v.insetLeft >= 0 && v.width < 1e6f && v.height < 1e6f;
    if (!usable || v == viewport) return;
    viewport = v;
    ApplyViewport();
    TellStageResized();
}

void Engine::SetScreenWidth(float width) {
    // Written as a negated comparison so that NaN is refused along with widths below kStageWidth.
    if (!(width >= kStageWidth) || width == screenWidth) return;
    screenWidth = width;
    const Rect before = screenRect;
    ApplyViewport();
    // A wider screen may be asked for and still not fit, which leaves the rectangle as it was;
    // components are told only when the width in use changed.
    if (before.w != screenRect.w) TellStageResized();
}

void Engine::ApplyViewport() {
    const Viewport& v = viewport;
    // Insets can cover the whole viewport; the floor of 1 keeps stageScale above zero, since
    // everything below divides by it.
    const float safeW = std::max(1.0f, v.width - v.insetLeft - v.insetRight);
    const float safeH = std::max(1.0f, v.height - v.insetTop - v.insetBottom);
    // The smaller ratio lets the whole designed area fit between the insets, and the other axis
    // gets units to spare. A viewport of 2 * kStageWidth by kStageHeight without insets gives
    // scale 1 and a stage twice the designed width.
    stageScale = std::min(safeW / kStageWidth, safeH / kStageHeight);
    stageSize = Vec2(v.width / stageScale, v.height / stageScale);
    const Rect safe{v.insetLeft / stageScale, v.insetTop / stageScale, safeW / stageScale, safeH / stageScale};
    // All or nothing: the screen gets its asked width if the safe area holds it in full, otherwise
    // kStageWidth. The height instead follows the safe area between kStageHeight and
    // kStageMaxHeight. The persistent root keeps kStageWidth in either case.
    const float w = screenWidth > kStageWidth && safe.w >= screenWidth ? screenWidth : kStageWidth;
    const float h = std::min(std::max(safe.h, kStageHeight), kStageMaxHeight);
    const Vec2 centre = safe.Center();
    screenRect = Rect{centre.x - w / 2, centre.y - h / 2, w, h};
    RectLayout full;
    full.pivot = Vec2(0, 0);
    full.size = stageSize;
    stage->SetLayout(full);
    screenRoot->SetLayout(RectLayout::At(centre.x, centre.y, w, h));
    persistentRoot->SetLayout(RectLayout::At(centre.x, centre.y, kStageWidth, h));
    layoutDirty = true;
}

void Engine::TellStageResized() {
    std::vector<Component*> all;
    stage->GetAllInChildren<Component>(all);
    // Taken as Refs before the first call, because a handler may add or remove components while
    // the list is walked.
    std::vector<Ref<Component>> told(all.begin(), all.end());
    RunGuarded([&told] {
        for (auto& r : told)
            if (Component* c = r.get())
                if (c->awoken && !c->element->BeingDestroyed()) c->OnStageResized();
    });
}

void Engine::SetLanguage(const std::string& code) {
    if (code == language) return;
    language = code;
    languageDirty = true;
}

Engine::~Engine() {
    // The whole tree goes at once: components are not told, since the ones
    // they would talk to may already be gone.
    tearingDown = true;
    building = 0;
    // Done here and not left to member destruction, so that the elements go while the engine's
    // other members still exist.
    stage.reset();
}

void Engine::OnElementDirty(Element* e, uint32_t bits, bool wasClean) {
    // An element is listed only when its bits go from none to some, so further changes before the
    // flush add bits but no second entry.
    if (wasClean) dirtyList.push_back(Ref<Element>(e));
    if (bits & (Element::DirtyCreated | Element::DirtyStructure | Element::DirtyRect | Element::DirtyVisible))
        layoutDirty = true;
}

void Engine::OnComponentAttached(Component* c) {
    // During a build, waking is put off until the builder returns, so Awake finds the whole new
    // subtree in place. Otherwise the component wakes at once, and outside any step its Start has
    // run too by the time this returns.
    if (building > 0) {
        pendingAwake.push_back(c);
        return;
    }
    ++dispatchDepth;
    AwakeAndQueueStart({c});
    --dispatchDepth;
    if (dispatchDepth == 0) Settle();
}

// Takes raw pointers, so callers keep dispatchDepth above zero: a Destroy asked for in Awake or
// OnEnable then waits and cannot free a component still in the list.
void Engine::AwakeAndQueueStart(const std::vector<Component*>& fresh) {
    for (Component* c : fresh) {
        c->awoken = true;
        if (c->perFrame) AddFrameStep(c);
        c->Awake();
    }
    // A separate pass, so each component of the group has had Awake before the first hears
    // OnEnable. Components on hidden elements are woken and later started, but not enabled here.
    for (Component* c : fresh)
        if (c->element->ActiveInHierarchy()) c->OnEnable();
    for (Component* c : fresh) pendingStart.push_back(Ref<Component>(c));
}

void Engine::OnComponentGone(Component* c) {
    scheduler.CancelEverything(c);
    // pendingAwake holds raw pointers, so a component that goes before its build is finished must
    // leave the list.
    pendingAwake.erase(std::remove(pendingAwake.begin(), pendingAwake.end(), c), pendingAwake.end());
}

void Engine::RetireSubtree(Element* root) {
    if (tearingDown) return;
    std::vector<Component*> all;
    root->GetAllInChildren<Component>(all);
    Retire(all);
}

void Engine::Retire(const std::vector<Component*>& all) {
    // Every component hears OnDisable before any hears OnDestroy, so none is
    // told it is disabled by a subtree that has already been torn down.
    for (Component* c : all)
        if (c->awoken && c->element->ActiveInHierarchy()) c->OnDisable();
    // Clearing awoken before the call means OnDestroy is heard once, even if the component is
    // retired again. One that never woke hears nothing.
    for (Component* c : all) {
        if (!c->awoken) continue;
        c->awoken = false;
        c->OnDestroy();
    }
    // Cancelled last, so that calls scheduled from within OnDisable or OnDestroy go too.
    for (Component* c : all) scheduler.CancelEverything(c);
}

void Engine::OnActivationChanged() { layoutDirty = true; }

void Engine::AddFrameStep(Component* c) {
    c->inFrameSteps = true;
    frameSteps.push_back(Ref<Component>(c));
}

void Engine::AnimatorStarted(Animator* a) {
    // A second entry would tick the animator twice in a frame.
    for (auto& r : animators)
        if (r.get() == a) return;
    animators.push_back(Ref<Animator>(a));
}

void Engine::RunGuarded(const std::function<void()>& fn) {
    // A nested call only runs fn; what it leaves pending waits for the outermost step.
    ++dispatchDepth;
    fn();
    --dispatchDepth;
    if (dispatchDepth == 0) Settle();
}

void Engine::Settle() {
    ++dispatchDepth;
    // Each pass may start or destroy something that asks for more; a chain
    // that never ends is a fault of the components involved.
    bool settled = false;
    // A pass that finds nothing to do ends the loop, so ordinary work takes two: one that does it
    // and one that finds the lists empty. dispatchDepth stays raised throughout, which keeps
    // handlers called from here from entering Settle again.
    for (int pass = 0; pass < 1000 && !settled; ++pass) {
        bool worked = false;
        if (hasPendingScreen) {
            // Cleared before the switch, so that a LoadScreen asked for during it is picked up by
            // the next pass.
            hasPendingScreen = false;
            LoadScreenNow(pendingScreen);
            worked = true;
        }
        if (!pendingStart.empty()) {
            std::vector<Ref<Component>> starts;
            // Swapped out first: a Start may add components, and those land in the emptied member
            // list for the next pass.
            starts.swap(pendingStart);
            for (auto& r : starts) {
                Component* c = r.get();
                // Starts precede the pass's destructions, so something created and destroyed
                // within one step still hears Start before OnDestroy, unless a screen switch has
                // already removed it.
                if (!c || c->started) continue;
                c->started = true;
                c->Start();
            }
            worked = true;
        }
        if (!pendingDestroy.empty()) {
            std::vector<Ref<Element>> doomed;
            doomed.swap(pendingDestroy);
            // The screen switch earlier in this pass may have taken the element already; its Ref
            // is then empty.
            for (auto& r : doomed)
                if (Element* e = r.get()) DestroyNow(e);
            worked = true;
        }
        settled = !worked;
    }
    KT_ASSERT(settled, "the engine did not settle after 1000 passes");
    --dispatchDepth;
}

void Engine::RegisterScreen(const std::string& name, std::function<void(Element*)> builder) {
    screens[name] = std::move(builder);
}

void Engine::RegisterTemplate(const std::string& name, std::function<void(Element*)> builder) {
    templates[name] = std::move(builder);
}

void Engine::LoadScreen(const std::string& name) {
    // Inside a handler or a timed call the switch waits for the end of that
    // step: the caller may be one of the components the switch destroys.
    if (dispatchDepth > 0) {
        // One slot, not a queue: of several switches asked for in a step, the last one wins.
        pendingScreen = name;
        hasPendingScreen = true;
        return;
    }
    LoadScreenNow(name);
}

void Engine::LoadScreenNow(const std::string& name) {
    auto it = screens.find(name);
    if (it == screens.end()) {
        Warn("Something wrong with LoadScreen(" + name + ")");
        return;
    }
    // A copy, so that registering the same name again while the builder runs does not replace the
    // function being executed.
    auto builder = it->second;
    ++dispatchDepth;
    while (screenRoot->ChildCount() > 0) DestroyNow(screenRoot->Child(screenRoot->ChildCount() - 1));
    // Components the old builder put on the root itself go with their screen.
    std::vector<std::unique_ptr<Component>> rootComponents;
    // The root outlives its screens, so its components are moved out and retired by hand. They
    // stay alive in the local list until each has heard its last call and left the scheduler and
    // pendingAwake.
    rootComponents.swap(screenRoot->components);
    // These point into the components just moved out and would dangle after the clear below; the
    // layout pass reads them.
    screenRoot->image = nullptr;
    screenRoot->grid = nullptr;
    screenRoot->column = nullptr;
    std::vector<Component*> retiring;
    for (auto& c : rootComponents) retiring.push_back(c.get());
    Retire(retiring);
    for (Component* c : retiring) OnComponentGone(c);
    rootComponents.clear();
    screenOverlay.reset();
    SetBackdrop("", Color32(0, 0, 0, 255));
    // Overlay, backdrop and width go back to their defaults before the builder runs, so a screen
    // that wants others has to ask for them each time it is built.
    screenWidth = kStageWidth;
    ApplyViewport();
    screenName = name;
    std::vector<Component*> fresh;
    // pendingAwake may already hold components of a build in progress; only those added past this
    // mark belong to the new screen.
    size_t mark = pendingAwake.size();
    ++building;
    builder(screenRoot);
    --building;
    fresh.assign(pendingAwake.begin() + mark, pendingAwake.end());
    pendingAwake.resize(mark);
    AwakeAndQueueStart(fresh);
    // Called after the new components' Awake and OnEnable but before their Start, which waits for
    // Settle.
    if (onScreenOpened) onScreenOpened(name);
    --dispatchDepth;
    if (dispatchDepth == 0) Settle();
}

Element* Engine::Build(Element* parent, const std::string& name, const std::function<void(Element*)>& builder) {
    if (!parent) return nullptr;
    size_t mark = pendingAwake.size();
    ++building;
    Element* root = parent->AddChild(name);
    builder(root);
    --building;
    // Example: an outer build has queued 3 components and this one adds 2. The mark is 3, so
    // entries 3 and 4 are taken; with the outer build still open they are put back at the end and
    // wake with it.
    std::vector<Component*> fresh(pendingAwake.begin() + mark, pendingAwake.end());
    pendingAwake.resize(mark);
    if (building > 0) {
        // Part of a larger copy: wakes with it.
        pendingAwake.insert(pendingAwake.end(), fresh.begin(), fresh.end());
        return root;
    }
    ++dispatchDepth;
    AwakeAndQueueStart(fresh);
    --dispatchDepth;
    if (dispatchDepth == 0) Settle();
    return root;
}

Element* Engine::Instantiate(const std::string& name, Element* parent) {
    auto it = templates.find(name);
    if (it == templates.end() || !parent) {
        Warn("Something wrong with Instantiate(" + name + ")");
        return nullptr;
    }
    auto builder = it->second;
    Element* root = Build(parent, name, [&](Element* r) {
        // Set before the builder runs, so the builder can already read it.
        r->templateName = name;
        builder(r);
    });
    return root;
}

// The stage and its two roots are refused, and a repeated request for something already going does
// nothing. A zero, negative or NaN delay counts as no delay.
void Engine::Destroy(Element* element, float delay) {
    if (!element || element == stage.get() || element == screenRoot || element == persistentRoot) return;
    if (element->BeingDestroyed()) return;
    if (delay > 0) {
        // The element stays fully alive during the delay and may be destroyed earlier by other
        // means, hence the Ref. Since the timed call runs as a step, the destruction then takes
        // the deferred path below.
        Ref<Element> target(element);
        scheduler.Add(nullptr, Scheduler::Kind::Named, "Destroy", now + delay, -1, [this, target] {
            if (Element* e = target.get()) Destroy(e);
        });
        return;
    }
    if (dispatchDepth > 0) {
        // From here BeingDestroyed() holds for the whole subtree, which makes later requests for
        // any part of it return early and drops timed calls owned there.
        element->pendingDestroy = true;
        pendingDestroy.push_back(Ref<Element>(element));
        return;
    }
    // At once, but as a step: what the components do on their way out waits.
    RunGuarded([this, element] { DestroyNow(element); });
}

void Engine::DestroyNow(Element* e) {
    KT_ASSERT(dispatchDepth > 0, "a destruction runs as a step");
    Element* parent = e->Parent();
    KT_ASSERT(parent, "only the stage has no parent, and it is never destroyed");
    if (!parent) return;
    // Also set for elements that come straight from a screen switch, so their handlers see
    // BeingDestroyed() as true.
    e->pendingDestroy = true;
    // Components are told while the subtree is still linked, so they can reach parents and
    // siblings. The child list is searched only afterwards, since those handlers may have changed
    // it.
    RetireSubtree(e);
    // The sink is told only of nodes it was given; an element created and destroyed between two
    // flushes never reaches it.
    if (e->rendered) destroyedIds.push_back(e->id);
    std::unique_ptr<Element> owned;
    for (auto it = parent->children.begin(); it != parent->children.end(); ++it) {
        if (it->get() == e) {
            // Moved out before the erase, so the element is destroyed only once its parent no
            // longer lists it.
            owned = std::move(*it);
            parent->children.erase(it);
            break;
        }
    }
    parent->MarkDirty(Element::DirtyRect);
    owned.reset();
    layoutDirty = true;
}

void Engine::Post(std::function<void()> fn) { posted.push_back(std::move(fn)); }

void Engine::PostAt(double time, std::function<void()> fn) {
    scheduler.Add(nullptr, Scheduler::Kind::Named, "", time, -1, std::move(fn));
}

void Engine::PageHidden() {
    RunGuarded([this] {
        std::vector<Component*> all;
        stage->GetAllInChildren<Component>(all);
        std::vector<Ref<Component>> started;
        for (Component* c : all)
            if (c->started) started.push_back(Ref<Component>(c));
        // One may destroy another; the refs skip what is gone.
        for (auto& r : started)
            if (Component* c = r.get()) c->OnPageHidden();
    });
}

void Engine::SetBackdrop(const std::string& picture, Color32 color) {
    if (picture == backdropPicture && color == backdropColor) return;
    backdropPicture = picture;
    backdropColor = color;
    backdropDirty = true;
}

// Uses the same conditions as the animator loop in RunFrame. If the two drifted apart, NextWake
// would ask for frames that tick nothing, or let a running animation stall.
bool Engine::Animating() const {
    for (auto& r : animators) {
        Animator* a = r.get();
        if (a && a->IsPlaying() && a->IsEnabled() && a->element->ActiveInHierarchy()) return true;
    }
    return false;
}

double Engine::NextWake() {
    // Queued input wants a frame at once, a running animation wants one a frame from now, and
    // otherwise the next timed call decides. A pendingTouchCount of -1 means no new count.
    if (!posted.empty() || !pointerQueue.empty() || pendingBack || pendingSpace || pendingTouchCount >= 0)
        return now;
    if (Animating()) return now + kFrame;
    return scheduler.NextDue();
}

void Engine::RunFrame(double time) {
    // The first frame has no predecessor and gets 0, as does a clock that steps back: after frames
    // at 10.0 and 10.5 the delta is 0.5, and a frame at 10.25 gives 0, with the next delta
    // measured from 10.25.
    deltaTime = firstFrame ? 0.0f : static_cast<float>(time - lastFrame);
    if (deltaTime < 0) deltaTime = 0;
    firstFrame = false;
    lastFrame = time;
    now = time;

    // The old count is saved before the new one is taken in, so components can compare the two.
    // The key flags below hold for this frame only.
    input.previousTouchCount = input.touchCount;
    if (pendingTouchCount >= 0) input.touchCount = pendingTouchCount;
    pendingTouchCount = -1;
    input.backDown = pendingBack;
    input.spaceDown = pendingSpace;
    pendingBack = pendingSpace = false;

    if (!posted.empty()) {
        std::vector<std::function<void()>> batch;
        // Functions posted while the batch runs go into the emptied list and wait for the next
        // frame, so a function that posts itself again cannot hold up this one.
        batch.swap(posted);
        for (auto& fn : batch) RunGuarded(fn);
    }

    if (!pointerQueue.empty()) {
        std::vector<PointerEvent> events;
        events.swap(pointerQueue);
        for (auto& ev : events) {
            RunGuarded([&] {
                // Repeated for each event, because a click handled just before may have moved or
                // hidden what the next one falls on.
                UpdateLayout();
                if (ev.kind == 0) {
                    // Kind 0 is a press. The nearest scroll view and the nearest button at or
                    // above the hit are looked up separately, since the same press may turn out to
                    // be a drag or a click.
                    Element* hit = HitTest(ev.point);
                    pressedView.reset();
                    for (Element* e = hit; e; e = e->Parent())
                        if (ScrollView* v = e->Get<ScrollView>()) {
                            pressedView = v;
                            break;
                        }
                    while (hit && !hit->Get<Button>()) hit = hit->Parent();
                    pressed = hit;
                    pressPoint = ev.point;
                    dragging = false;
                } else if (ev.kind == 1) {
                    ScrollView* view = pressedView.get();
                    // A press becomes a drag after more than 24 units of vertical travel. Pressed
                    // at y 500, a move to 520 does nothing; a move to 470 scrolls by 30, makes 470
                    // the new reference and drops the pressed button, so the release does not
                    // click.
                    if (view && (dragging || std::fabs(ev.point.y - pressPoint.y) > 24)) {
                        dragging = true;
                        view->ScrollBy(pressPoint.y - ev.point.y);
                        pressPoint = ev.point;
                        pressed.reset();
                    }
                } else if (ev.kind == 2) {
                    Element* hit = HitTest(ev.point);
                    while (hit && !hit->Get<Button>()) hit = hit->Parent();
                    Element* down = pressed.get();
                    pressed.reset();
                    // A click needs press and release on the same button with no drag between. If
                    // the pressed button was destroyed meanwhile, its Ref is empty and nothing
                    // matches.
                    if (!dragging && hit && hit == down) {
                        currentSelection = hit;
                        hit->Get<Button>()->Click();
                    }
                    dragging = false;
                    pressedView.reset();
                } else {
                    pressed.reset();
                    pressedView.reset();
                    dragging = false;
                }
            });
        }
    }

    // Steps listed during the steps take their turn from the next frame.
    size_t steps = frameSteps.size();
    // Indexed and not iterated, since an Update may add to frameSteps and move its storage. Each
    // Update is a step of its own, so what one destroys is gone before the next runs.
    for (size_t i = 0; i < steps && i < frameSteps.size(); ++i) {
        Component* c = frameSteps[i].get();
        if (!c || !c->perFrame || !c->enabled || !c->started || !c->awoken || !c->element->ActiveInHierarchy())
            continue;
        float dt = deltaTime;
        RunGuarded([c, dt] { c->Update(dt); });
    }
    // Swept after the loop so that indices hold during it. A component that is merely disabled or
    // hidden stays listed; one that gave up perFrame leaves, and its flag is cleared to match.
    auto off = [](const Ref<Component>& r) {
        if (r && r->perFrame && r->awoken) return false;
        if (r) r->inFrameSteps = false;
        return true;
    };
    frameSteps.erase(std::remove_if(frameSteps.begin(), frameSteps.end(), off), frameSteps.end());

    scheduler.RunDue(now);

    size_t count = animators.size();
    for (size_t i = 0; i < count && i < animators.size(); ++i) {
        Animator* a = animators[i].get();
        if (!a || !a->IsPlaying() || !a->IsEnabled() || !a->element->ActiveInHierarchy()) continue;
        float dt = deltaTime;
        RunGuarded([a, dt] { a->Tick(dt); });
    }
    // A playing animator on a hidden element is kept and goes on once shown.
    animators.erase(std::remove_if(animators.begin(), animators.end(),
                                   [](const Ref<Animator>& r) { return !r || !r->IsPlaying(); }),
                    animators.end());

    Flush();
}

void Engine::PointerDown(Vec2 p) { pointerQueue.push_back({0, p}); }
void Engine::PointerMove(Vec2 p) { pointerQueue.push_back({1, p}); }
void Engine::PointerUp(Vec2 p) { pointerQueue.push_back({2, p}); }
void Engine::PointerCancel() { pointerQueue.push_back({3, Vec2()}); }
void Engine::KeyDown(Key key) {
    if (key == Key::Back)
        pendingBack = true;
    else
        pendingSpace = true;
}
void Engine::SetTouchCount(int count) { pendingTouchCount = count; }

namespace {
// Searches in reverse drawing order, later children first and the element itself last, so the
// topmost match wins. ActiveSelf is enough because the walk starts at the stage. A clipping
// element also rules out children that reach beyond its rectangle.
Element* HitIn(Element* e, Vec2 p) {
    if (!e->ActiveSelf()) return nullptr;
    if (e->ClipChildren() && !e->WorldRect().Contains(p)) return nullptr;
    for (int i = e->ChildCount() - 1; i >= 0; --i)
        if (Element* h = HitIn(e->Child(i), p)) return h;
    // Where there is an image, it alone decides: a button whose image is not a raycast target is
    // not hit through its rectangle.
    if (Image* img = e->Get<Image>()) {
        if (img->raycastTarget && img->Hits(p)) return e;
    } else if (e->Get<Button>() && e->WorldRect().Contains(p)) {
        return e;
    }
    return nullptr;
}
}  // namespace

Element* Engine::HitTest(Vec2 p) {
    UpdateLayout();
    return HitIn(stage.get(), p);
}

void Engine::Activate(uint32_t elementId) {
    // The search goes through hidden elements too, so the activity check after it is needed.
    std::function<Element*(Element*)> find = [&](Element* e) -> Element* {
        if (e->id == elementId) return e;
        for (auto& c : e->children)
            if (Element* found = find(c.get())) return found;
        return nullptr;
    };
    Element* target = find(stage.get());
    if (!target || !target->Get<Button>() || !target->ActiveInHierarchy()) return;
    UpdateLayout();
    const Image* image = target->Get<Image>();
    // HitIn tests an image with Hits and not by its rectangle, so the image supplies the point to
    // press.
    const Vec2 point = image ? image->InsidePoint() : target->WorldRect().Center();
    Element* hit = HitTest(point);
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    // A button covered by something else is not pressed, just as with a real pointer. The press
    // and release are only queued, so the click comes with a later RunFrame.
    if (hit != target) return;
    PointerDown(point);
    PointerUp(point);
}

void Engine::SetRenderSink(RenderSink* s) {
    // A new sink knows no nodes, so everything has to be created again for it.
    sink = s ? s : nullSink.get();
    RepaintAll();
}

void Engine::RepaintAll() {
    std::function<void(Element*)> walk = [&](Element* e) {
        // Forgetting that the node exists makes EmitSubtree send Create again, followed by the
        // element's properties.
        e->rendered = false;
        e->MarkDirty(Element::DirtyCreated);
        for (auto& c : e->children) walk(c.get());
    };
    walk(stage.get());
    layoutDirty = true;
    backdropDirty = true;
    languageDirty = true;
}

void Engine::UpdateLayout() {
    if (!layoutDirty) return;
    layoutDirty = false;
    Rect stageRect{0, 0, stageSize.x, stageSize.y};
    // The stage has no parent to be placed in, so its results are written directly and the
    // recursion starts with its children.
    stage->worldRect = stageRect;
    stage->worldScale = Vec2(1, 1);
    stage->sentRect = NodeRect{0, 0, stageSize.x, stageSize.y, 1, 1, 0, 0, 0, 1};
    for (auto& c : stage->children) LayoutSubtree(c.get(), stageRect, Vec2(1, 1), stageSize, 1);
}

namespace {
// The element's rectangle inside a parent of size (pw, ph), before scale; a
// point-anchored element's vertical offset is spread by the parent's factor.
Rect LocalRect(const RectLayout& l, float pw, float ph, float spread) {
    float ax0 = l.anchorMin.x * pw, ax1 = l.anchorMax.x * pw;
    float ay0 = l.anchorMin.y * ph, ay1 = l.anchorMax.y * ph;
    // With distinct anchors, size is added to the span between them. In a parent 1000 wide,
    // anchors 0 and 1, size -40, pivot 0.5 and position 0 give a width of 960 starting at 500 -
    // 480 = 20.
    float w = (ax1 - ax0) + l.size.x;
    float h = (ay1 - ay0) + l.size.y;
    float px = ax0 + (ax1 - ax0) * l.pivot.x + l.position.x;
    // With a spread of 1.2, a point-anchored offset of 100 becomes 120, while the element's height
    // stays as designed. An element stretched between two anchors keeps its offset.
    float py = ay0 + (ay1 - ay0) * l.pivot.y + l.position.y * (ay0 == ay1 ? spread : 1);
    return Rect{px - w * l.pivot.x, py - h * l.pivot.y, w, h};
}

// Such an element is as tall as its parent, so its children need the same spread; the children of
// other elements get 1.
bool FillsHeight(const RectLayout& l) {
    return l.anchorMin.y == 0 && l.anchorMax.y == 1 && l.size.y == 0 && l.scale.y == 1;
}

bool SameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

// parentSize is the parent's own size, before any scale: a parent shrunk to
// nothing still lays its children out at their proper size, then scales them
// with it. parentSpread is how much taller than designed the parent's column
// is (1 outside the columns).
void Engine::LayoutSubtree(Element* e, const Rect& parentRect, Vec2 parentScale, Vec2 parentSize, float parentSpread) {
    Element* parent = e->Parent();
    Rect local;
    GridLayout* grid = parent ? parent->grid : nullptr;
    VerticalLayout* column = parent ? parent->column : nullptr;
    // Hidden siblings take up no place, and a hidden child falls back to its own layout. If the
    // parent has both a grid and a column, the grid places the child.
    if ((grid || column) && e->ActiveSelf()) {
        int index = 0;
        float y = 0;
        for (auto& sib : parent->children) {
            if (sib.get() == e) break;
            if (!sib->ActiveSelf()) continue;
            ++index;
            if (column) y += sib->Layout().size.y + column->spacing;
        }
        if (grid) {
            int cols = grid->columns;
            if (cols <= 0) {
                // One spacing is added because the last column needs none after it. Width 1000,
                // padding 20, spacing 10 and cells of 190 give 990 / 200 = 4.95, so 4 columns;
                // five would need 1010.
                float fit = (parentSize.x - grid->padding.x + grid->spacing.x) / (grid->cellSize.x + grid->spacing.x);
                cols = fit >= 1 ? static_cast<int>(std::min(fit, 1e6f)) : 1;  // NaN from empty cells: one column
            }
            int row = index / cols, col = index % cols;
            float offset = 0;
            if (grid->centerRows) {
                int active = 0;
                for (auto& sib : parent->children) active += sib->ActiveSelf() ? 1 : 0;
                // With 7 active children in 4 columns, row 1 holds 3. For cells of 190 and spacing
                // 10 in a width of 1000 that row is 590 wide, so the offset is 205 - 20 and the
                // row starts at 205; the padding cancels out.
                int inRow = std::min(cols, active - row * cols);
                float rowWidth = inRow * grid->cellSize.x + (inRow - 1) * grid->spacing.x;
                offset = (parentSize.x - rowWidth) * 0.5f - grid->padding.x;
            }
            local = Rect{grid->padding.x + offset + col * (grid->cellSize.x + grid->spacing.x),
                         grid->padding.y + row * (grid->cellSize.y + grid->spacing.y), grid->cellSize.x, grid->cellSize.y};
        } else {
            float pw = parentSize.x;
            // An expanded child fills the width between the paddings; any other keeps its own
            // width and is centred, with the horizontal padding left out.
            float w = column->expandWidth ? pw - 2 * column->padding.x : e->Layout().size.x;
            float x = column->expandWidth ? column->padding.x : (pw - w) * 0.5f;
            local = Rect{x, column->padding.y + y, w, e->Layout().size.y};
        }
    } else {
        local = LocalRect(e->Layout(), parentSize.x, parentSize.y, parentSpread);
    }
    const RectLayout& l = e->Layout();
    float spread = 1;
    if (e == screenRoot || e == persistentRoot)
        spread = local.h / kStageHeight;
    else if (!grid && !column && FillsHeight(l))
        spread = parentSpread;
    Vec2 scale(parentScale.x * l.scale.x, parentScale.y * l.scale.y);
    // World rectangle: the local one placed in the parent, scaled about the pivot.
    float pivotX = local.x + local.w * l.pivot.x, pivotY = local.y + local.h * l.pivot.y;
    // The pivot is placed with the parent's scale and the box grows around it with the combined
    // one. Parent at 100 with scale 2, local x 10, width 40, pivot 0.5, own scale 0.5: the pivot
    // lands at 160 and the box runs from 140 to 180. Rotation goes to the renderer but does not
    // enter worldRect.
    float wx = parentRect.x + pivotX * parentScale.x - local.w * l.pivot.x * scale.x;
    float wy = parentRect.y + pivotY * parentScale.y - local.h * l.pivot.y * scale.y;
    e->worldRect = Rect{wx, wy, local.w * scale.x, local.h * scale.y};
    e->worldScale = scale;

    NodeRect node{local.x, local.y, local.w, local.h, l.scale.x, l.scale.y, l.rotation, l.pivot.x, l.pivot.y, e->Opacity()};
    if (e->rendered && std::memcmp(&node, &e->sentRect, sizeof(NodeRect)) != 0) {
        // Listed directly and not through OnElementDirty, which would set layoutDirty again and
        // make the next call repeat the whole pass.
        if (!e->dirty) dirtyList.push_back(Ref<Element>(e));
        e->dirty |= Element::DirtyRect;
    }
    e->sentRect = node;
    if (Image* img = e->image; img && img->bleed && scale.x != 0 && scale.y != 0) {
        // Out to the stage's edges on the sides it bleeds, in the element's own units.
        const float x0 = img->bleed & Image::Left ? -wx / scale.x : 0, y0 = img->bleed & Image::Top ? -wy / scale.y : 0;
        // At wx 100 with scale 2 on a stage 1000 wide, bleeding left and right gives x0 = -50 and
        // x1 = 450: 500 own units, which scale to the full 1000. A zero scale is excluded above
        // because of these divisions.
        const float x1 = img->bleed & Image::Right ? (stageSize.x - wx) / scale.x : local.w;
        const float y1 = img->bleed & Image::Bottom ? (stageSize.y - wy) / scale.y : local.h;
        const Rect over{x0, y0, x1 - x0, y1 - y0};
        if (!SameRect(over, img->bleedRect)) {
            img->bleedRect = over;
            if (e->rendered) {
                if (!e->dirty) dirtyList.push_back(Ref<Element>(e));
                e->dirty |= Element::DirtyImage;
            }
        }
    }
    // Children receive the unscaled size together with the accumulated scale, so scale is applied
    // once, when world rectangles are computed.
    for (auto& c : e->children) LayoutSubtree(c.get(), e->worldRect, scale, Vec2(local.w, local.h), spread);
}

void Engine::EmitSubtree(Element* e) {
    if (!e->rendered) {
        Element* p = e->Parent();
        // The sink must know a parent before its child, whatever order dirtyList has, so missing
        // ancestors are created first.
        if (p && !p->rendered) EmitSubtree(p);
        sink->Create(e->id, p ? p->id : 0, e->SiblingIndex(), e->name, e->tag);
        e->rendered = true;
        // A new node has been told nothing yet, so each of these properties is sent whether or not
        // it changed.
        e->dirty |= Element::DirtyRect | Element::DirtyVisible | Element::DirtyText | Element::DirtyImage |
                    Element::DirtyStyle;
        e->dirty &= ~Element::DirtyCreated;
    }
    uint32_t d = e->dirty;
    // Cleared before anything is sent, so that an element reached again through a child in the
    // same flush does not repeat its work.
    e->dirty = 0;
    if (d & Element::DirtyStructure) {
        if (Element* p = e->Parent()) {
            // A move under a new parent or to another index shifts the siblings too, so the parent
            // sends the order of its children again.
            p->dirty |= Element::DirtyOrder;
            EmitSubtree(p);
        }
    }
    if (d & Element::DirtyOrder) {
        // Children without a node are passed over; their Create carries their index.
        for (int i = 0; i < e->ChildCount(); ++i)
            if (e->Child(i)->rendered) sink->Move(e->Child(i)->id, e->id, i);
    }
    if (d & Element::DirtyName) sink->SetName(e->id, e->name, e->tag);
    if (d & Element::DirtyRect) sink->SetRect(e->id, e->sentRect);
    if (d & Element::DirtyVisible) sink->SetVisible(e->id, e->ActiveSelf());
    if (Text* t = (d & (Element::DirtyText | Element::DirtyRect)) ? e->Get<Text>() : nullptr) {
        // A label is drawn for its box's width: a new width may fit its words at another size.
        if ((d & Element::DirtyText) || t->drawnWidth != e->sentRect.w) {
            t->drawnWidth = e->sentRect.w;
            const DrawnText drawn = Drawn(*t, e->sentRect.w);
            sink->SetText(e->id, drawn.runs, drawn.style);
        }
    }
    if (d & Element::DirtyImage) {
        if (Image* img = e->image) {
            PictureFit fit;
            fit.cover = img->cover;
            fit.bleed = img->bleed != 0;
            if (img->bleed) fit.over = img->bleedRect;
            sink->SetImage(e->id, img->Picture(), img->Svg(), img->GetColor(), img->Round(), fit);
        }
    }
    if (d & Element::DirtyStyle) {
        Button* b = e->Get<Button>();
        if (b) sink->SetDisabled(e->id, !b->Interactable());
        // A button is read as one, named by its text unless it has a name of
        // its own; a picture with a name is read as a picture.
        if (b || !e->AccessibleName().empty())
            sink->SetAccess(e->id, b ? "button" : e->AccessibleName().empty() ? "" : "img", e->AccessibleName());
        sink->SetAmbient(e->id, e->ambient);
        if (e->ClipChildren() || e->Get<ScrollView>()) sink->SetClip(e->id, true);
    }
}

void Engine::Flush() {
    UpdateLayout();
    // An unchanged frame does not reach the sink, not even as an empty BeginFrame and EndFrame.
    if (dirtyList.empty() && destroyedIds.empty() && !backdropDirty && !languageDirty) return;
    sink->BeginFrame();
    if (backdropDirty) {
        sink->SetBackdrop(backdropPicture, backdropColor);
        backdropDirty = false;
    }
    if (languageDirty) {
        sink->SetLanguage(language);
        languageDirty = false;
    }
    for (uint32_t id : destroyedIds) sink->Destroy(id);
    destroyedIds.clear();
    // Leaves dirtyList empty for changes still to come, while both vectors keep their storage from
    // flush to flush.
    flushing.swap(dirtyList);
    for (auto& r : flushing) {
        Element* e = r.get();
        if (!e || e == stage.get()) continue;
        // An element already sent as the parent of an earlier entry has no bits left and is
        // skipped.
        if (e->dirty || !e->rendered) EmitSubtree(e);
    }
    flushing.clear();
    // The loop passes over the stage, so its bits are cleared here; left set, they would keep it
    // from being listed as newly dirty later.
    stage->dirty = 0;
    sink->EndFrame();
}

}  // namespace kt
