/*
 * Plays keyframed clips on an element and its descendants. Play chooses a clip, Resolve turns the
 * track paths into element references, and Apply evaluates the tracks and writes the values to
 * those elements; Tick then moves the time on and applies again. `playing` is true just for clips
 * that need frames: a looping clip with an ambient motion is posed once and handed to SetAmbient.
 * `targets` runs parallel to the tracks of the clip last resolved, so a change of clip has to
 * resolve before it applies.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>

#include "Element.h"
#include "Engine.h"
#include "../base/FloatFormat.h"
#include "Image.h"
#include "Text.h"

namespace kt {

namespace {

// Turns linear progress through a segment, 0 to 1, into eased progress. The result may leave that
// range: OutBack at u = 0.5 gives about 1.088, so a value overshoots its next key before settling
// on it.
float Shape(Ease ease, float u) {
    switch (ease) {
        case Ease::Linear: return u;
        case Ease::InQuad: return u * u;
        case Ease::OutQuad: return 1 - (1 - u) * (1 - u);
        case Ease::InOutQuad: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float v = u - 1;
            return 1 + c3 * v * v * v + c1 * v * v;
        }
        case Ease::OutBounce: {
            const float n = 7.5625f, d = 2.75f;
            // Here n equals d squared, so the first parabola reaches exactly 1 at u = 1/d. The
            // later pieces are the same curve shifted to start and end at 1, which keeps the
            // bounce continuous.
            if (u < 1 / d) return n * u * u;
            if (u < 2 / d) { u -= 1.5f / d; return n * u * u + 0.75f; }
            if (u < 2.5f / d) { u -= 2.25f / d; return n * u * u + 0.9375f; }
            u -= 2.625f / d;
            return n * u * u + 0.984375f;
        }
        // Zero progress holds the segment's first value until the time reaches the next key, where
        // the value jumps.
        case Ease::Step: return 0;
    }
    return u;
}

// Keys must be in ascending time. Before the first key and after the last the end values hold.
// With {0, 1} and {0.5, 0}, t = 0.25 gives u = 0.5 and a linear result of 0.5.
float Evaluate(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().t) return keys.front().v;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Keyframe& a = keys[i];
        const Keyframe& b = keys[i + 1];
        // The strict test hands a key's exact time to the segment that starts there, so of two
        // later keys with equal times the second one wins.
        if (t < b.t) {
            float span = b.t - a.t;
            float u = span > 0 ? (t - a.t) / span : 1;
            return a.v + (b.v - a.v) * Shape(a.ease, u);
        }
    }
    return keys.back().v;
}

// Descends one FindChild per path segment, taking the first child of that name at each level. A
// segment that is not found ends the walk with null.
Element* FindPath(Element* root, const std::string& path) {
    if (path.empty()) return root;
    Element* e = root;
    size_t start = 0;
    while (e && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        e = e->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return e;
}

// Reads the whole colour and replaces one byte of it, so tracks for different channels can run
// together. An Image is preferred over a Text; an element with neither is left alone.
void SetChannel(Element* e, int channel, float v) {
    uint8_t b = FloatToByte(v);
    if (Image* img = e->Get<Image>()) {
        Color32 c = img->GetColor();
        uint8_t* parts[4] = {&c.r, &c.g, &c.b, &c.a};
        *parts[channel] = b;
        img->SetColor(c);
    } else if (Text* txt = e->Get<Text>()) {
        Color32 c = txt->Style().color;
        uint8_t* parts[4] = {&c.r, &c.g, &c.b, &c.a};
        *parts[channel] = b;
        txt->SetColor(c);
    }
}

}  // namespace

Clip& Animator::AddClip(const std::string& name, float length) {
    Clip clip;
    clip.name = name;
    clip.length = length;
    clips.push_back(clip);
    return clips.back();
}

// The first clip of a name wins; a later duplicate can be reached by index but not by name.
const Clip* Animator::Find(const std::string& name) const {
    for (const Clip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

float Animator::ClipLength(int index) const {
    if (index < 0 || index >= static_cast<int>(clips.size())) return 0;
    return clips[index].length;
}

float Animator::ClipLength(const std::string& clip) const {
    const Clip* c = Find(clip);
    return c ? c->length : 0;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!enabled) return;
    Play(trigger);
}

void Animator::Play(const std::string& name) {
    const Clip* clip = Find(name);
    // Returning before anything is changed lets the running clip go on when the name is unknown.
    if (!clip || !element) return;
    current = name;
    running = clip;
    time = 0;
    SetAmbient(nullptr);
    // Needed on each start: Apply resolves again only when the counts differ, so a clip with as
    // many tracks as the last one would otherwise move the last one's elements.
    Resolve(*clip);
    if (clip->loop && !clip->ambient.empty()) {
        // Tick has nothing to do for an ambient clip, so it counts as not playing and the engine
        // is not told of a start.
        playing = false;
        Apply(*clip, 0);
        SetAmbient(clip);
        return;
    }
    // Set before Apply, because an Active track may hide the animator's own element; OnDisable
    // then clears the flag, and that must not be overwritten.
    playing = true;
    Apply(*clip, 0);
    engine().AnimatorStarted(this);
}

void Animator::Tick(float dt) {
    const Clip* clip = running;
    if (!playing || !clip) {
        playing = false;
        return;
    }
    time += dt;
    if (time >= clip->length) {
        // A looping clip of zero length is treated as finite, as fmod by zero gives NaN.
        if (clip->loop && clip->length > 0) {
            // Keeps the overshoot so the loop does not drift: with length 0.4, a time of 0.45
            // becomes 0.05.
            time = std::fmod(time, clip->length);
        } else {
            playing = false;
            // Poses at the exact length, not at the overshot time, so the last frame does not
            // depend on the frame rate.
            Apply(*clip, clip->length);
            return;
        }
    }
    Apply(*clip, time);
}

void Animator::Resolve(const Clip& clip) {
    targets.clear();
    // A path that is not found still adds an empty entry, which keeps index k the same in targets
    // and tracks.
    for (const Track& track : clip.tracks) targets.push_back(Ref<Element>(FindPath(element, track.path)));
}

void Animator::Apply(const Clip& clip, float t) {
    // Catches tracks added to the clip after it was resolved.
    if (targets.size() != clip.tracks.size()) Resolve(clip);
    for (size_t k = 0; k < clip.tracks.size(); ++k) {
        const Track& track = clip.tracks[k];
        Element* target = targets[k].get();
        if (!target) continue;
        float v = Evaluate(track.keys, t);
        const RectLayout& l = target->Layout();
        switch (track.prop) {
            // A track for one axis passes the other axis through from the current layout, so X and
            // Y tracks on one element combine.
            case Prop::PosX: target->SetPosition(Vec2(v, l.position.y)); break;
            case Prop::PosY: target->SetPosition(Vec2(l.position.x, v)); break;
            case Prop::ScaleX: target->SetScale(Vec2(v, l.scale.y)); break;
            case Prop::ScaleY: target->SetScale(Vec2(l.scale.x, v)); break;
            case Prop::Scale: target->SetScale(Vec2(v, v)); break;
            case Prop::Rotation: target->SetRotation(v); break;
            case Prop::Opacity: target->SetOpacity(v); break;
            case Prop::ColorR: SetChannel(target, 0, v); break;
            case Prop::ColorG: SetChannel(target, 1, v); break;
            case Prop::ColorB: SetChannel(target, 2, v); break;
            case Prop::ColorA: SetChannel(target, 3, v); break;
            case Prop::Active: target->SetActive(v > 0.5f); break;
        }
    }
}

// With null, takes the motion off the element that carries it; otherwise gives the element at the
// clip's ambient path a string of motion name, space and clip length. The element is remembered so
// that the motion can be removed later.
void Animator::SetAmbient(const Clip* clip) {
    if (!clip) {
        if (Element* old = ambientTarget.get()) old->SetAmbient("");
        ambientTarget.reset();
        return;
    }
    Element* target = FindPath(element, clip->ambientPath);
    if (!target) return;
    target->SetAmbient(clip->ambient + " " + ShortestFloat(clip->length));
    ambientTarget = target;
}

void Animator::Stop() {
    playing = false;
    SetAmbient(nullptr);
}

void Animator::Seek(float t) {
    const Clip* clip = running;
    if (!playing || !clip || clip->loop) return;
    // Clamps to the clip: with length 0.5, a t of -1 becomes 0 and a t of 9 becomes 0.5.
    time = std::min(std::max(t, 0.0f), clip->length);
    if (time >= clip->length) playing = false;
    Apply(*clip, time);
}

void Animator::ResetToFirstPose() {
    Stop();
    const Clip* clip = Find(defaultClip);
    // Without a default clip of that name the first clip added supplies the pose.
    if (!clip && !clips.empty()) clip = &clips.front();
    if (!clip) return;
    Resolve(*clip);
    Apply(*clip, 0);
    // The pose above replaced the targets, so they are set back to match `running`; equal track
    // counts would hide the mismatch from Apply.
    if (running) Resolve(*running);
}

bool Animator::IsPlaying() const { return playing; }

void Animator::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    if (!on) {
        // The clip is not resumed later: enabling again starts the default clip from its first
        // key, if the element is shown, whatever playOnEnable says.
        playing = false;
        SetAmbient(nullptr);
    } else if (element && element->ActiveInHierarchy() && !defaultClip.empty()) {
        Play(defaultClip);
    }
}

void Animator::OnEnable() {
    if (enabled && playOnEnable && !defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() { playing = false; }

void Animator::OnDestroy() { ambientTarget.reset(); }

}  // namespace kt
