#pragma once
// Clips of tweens, started by trigger names.
//
//   auto* anim = panel->Add<Animator>();
//   Clip& open = anim->AddClip("Open", 0.4f);
//   anim->AddClip("Close", 0.5f).AddTrack("", Prop::Opacity, {{0, 1}, {0.5f, 0}});
//   open.AddTrack("", Prop::Scale, {{0, 0.6f, Ease::OutBack}, {0.4f, 1}});
//   anim->defaultClip = "Open";          // plays whenever the element is shown
//   anim->SetTrigger("Close");
//
// AddClip returns the new clip, which stays valid, and may be added to, for
// the animator's life, whatever is added after it. A track's path names a
// descendant relative to the animator's element ("" is the element itself,
// "Body/Face" a grandchild); the tracks find their elements when a clip
// starts, and a track whose element is missing or gone does nothing.
//
// Play(name) (and SetTrigger, unless the animator is disabled) starts the
// clip from its first key, replacing the one running; an unknown name does
// nothing. A looping clip with an `ambient` motion is drawn by the renderer on
// its own (a gentle pulse that costs no frames); other clips are evaluated
// every frame while they play, and a finite one stops on its last key.
// Stop() freezes the pose; ResetToFirstPose() stops and applies the first key
// of the default clip. Hiding the element stops the clip; showing it again
// plays the default clip (unless playOnEnable is off). A disabled animator
// neither plays nor runs its ambient.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "Component.h"

namespace kt {

enum class Prop : uint8_t { PosX, PosY, ScaleX, ScaleY, Scale, Opacity, Rotation, ColorR, ColorG, ColorB, ColorA, Active };
enum class Ease : uint8_t { Linear, InQuad, OutQuad, InOutQuad, OutBack, OutBounce, Step };

struct Keyframe {
    float t;
    float v;
    Ease ease = Ease::Linear;  // shape of the segment from this key to the next
};

struct Track {
    std::string path;
    Prop prop;
    std::vector<Keyframe> keys;
};

struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::string ambient;      // renderer motion name for looping clips ("pulse", "bob", ...)
    std::string ambientPath;  // element that carries the motion, relative as a track path
    std::vector<Track> tracks;
    Clip& AddTrack(const std::string& path, Prop prop, std::vector<Keyframe> keys) {
        tracks.push_back(Track{path, prop, std::move(keys)});
        return *this;
    }
};

class Animator : public Component {
public:
    std::string defaultClip;   // played when the element becomes active
    bool playOnEnable = true;

    Clip& AddClip(const std::string& name, float length);
    void SetTrigger(const std::string& trigger);  // plays the clip of that name
    void Play(const std::string& clip);
    void Stop();
    // Moves the running finite clip to `t` seconds (within its length), in
    // its pose there, and plays on from it; at its end it stops there.
    void Seek(float t);
    void ResetToFirstPose();
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    bool IsPlaying() const;    // a finite clip is running
    const std::string& Current() const { return current; }
    float ClipLength(int index) const;  // 0 when there is no such clip
    float ClipLength(const std::string& clip) const;

    // Advances the running clip; the engine calls it each frame.
    void Tick(float dt);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const Clip* Find(const std::string& name) const;
    void Apply(const Clip& clip, float t);
    void Resolve(const Clip& clip);
    void SetAmbient(const Clip* clip);
    std::deque<Clip> clips;  // a deque: adding a clip moves none of the others
    std::string current;
    const Clip* running = nullptr;  // the clip named `current`
    float time = 0;
    bool playing = false;
    Ref<Element> ambientTarget;
    std::vector<Ref<Element>> targets;  // the running clip's tracks, resolved once
};

}  // namespace kt
