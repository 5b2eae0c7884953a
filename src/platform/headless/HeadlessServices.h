#pragma once
// Services for native runs: they record what the app played, opened,
// vibrated and logged, and report each event through `onEvent`.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../AudioService.h"
#include "../DeviceService.h"
#include "../HttpService.h"
#include "../KeyValueStore.h"
#include "../LogService.h"

namespace kt {

class Engine;

struct HeadlessEvent {
    std::string kind;  // LOG, WARN, SOUND, VIBRATE, OPEN, QUIT, VOLUME, KEEPAWAKE, HTTP
    std::string text;
};

class HeadlessRecorder {
public:
    std::vector<HeadlessEvent> events;
    std::function<void(const HeadlessEvent&)> onEvent;
    void Record(const std::string& kind, const std::string& text);
    std::vector<std::string> Texts(const std::string& kind) const;
    void Clear() { events.clear(); }
};

// Owns the recorder that the other headless services share.
class HeadlessLog : public LogService {
public:
    HeadlessRecorder own;
    HeadlessLog() : rec(own) {}
    void Log(const std::string& line) override { rec.Record("LOG", line); }
    void Warn(const std::string& line) override { rec.Record("WARN", line); }
    HeadlessRecorder& rec;
};

class HeadlessAudio : public AudioService {
public:
    explicit HeadlessAudio(HeadlessRecorder& r) : rec(r) {}
    void Play(uint32_t channel, const std::string& cue, const std::string& clip, float volume) override;
    void SetVolume(uint32_t channel, float volume) override;
    void Stop(uint32_t channel) override;
    std::map<uint32_t, float> volumes;
    std::map<uint32_t, std::string> cues;
    HeadlessRecorder& rec;
};

class HeadlessDevice : public DeviceService {
public:
    explicit HeadlessDevice(HeadlessRecorder& r) : rec(r) {}
    void Vibrate() override { rec.Record("VIBRATE", ""); }
    void KeepAwake(bool awake) override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override { quitRequested = true; rec.Record("QUIT", ""); }
    bool quitRequested = false;
    HeadlessRecorder& rec;
};

// Answers from a table of canned bodies; unknown addresses answer empty.
class HeadlessHttp : public HttpService {
public:
    HeadlessHttp(Engine& e, HeadlessRecorder& r) : engine(e), rec(r) {}
    void Get(const std::string& url, std::function<void(const std::string&)> done) override;
    std::map<std::string, std::string> responses;
    Engine& engine;
    HeadlessRecorder& rec;
};

// A store kept in memory, or in a file when `path` is set. The file is
// replaced atomically: written beside it, flushed to the disk, then renamed.
// A file that cannot be read, or written, costs one warning and the app goes
// on with what it has in memory (a later write that succeeds saves it all).
class FileStore : public KeyValueStore {
public:
    std::string path;
    LogService* log = nullptr;
    // False when nothing could be read (no file, or an unreadable one).
    bool Load();
    void Flush() override;

private:
    bool WriteFile();
    void Warn(const std::string& line);
    bool writeFailed = false;
};

// The recorder shared by the headless services of an engine.
HeadlessRecorder& RecorderOf(Engine& engine);

}  // namespace kt
