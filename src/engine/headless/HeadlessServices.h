#pragma once
// Services for native runs: they record what the app played, opened,
// vibrated and logged, and report each event through `onEvent`.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../DataFolder.h"
#include "../Engine.h"

namespace kt {

struct HeadlessEvent {
    std::string kind;  // LOG, WARN, SOUND, VIBRATE, OPEN, QUIT, VOLUME, KEEPAWAKE, HTTP, UPDATE, SCAN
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

// The app's version is the project's unless a test or the driver sets
// another; an update "installs" by recording UPDATE, or fails when
// `updateInstalls` is off.
class HeadlessDevice : public DeviceService {
public:
    explicit HeadlessDevice(HeadlessRecorder& r);
    void Vibrate() override { rec.Record("VIBRATE", ""); }
    void KeepAwake(bool awake) override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override { quitRequested = true; rec.Record("QUIT", ""); }
    std::string AppVersion() const override { return appVersion; }
    void InstallUpdate(std::function<void()> failed) override;
    void Hold(const std::string& name, bool hold) override;
    bool HeldElsewhere(const std::string& name) const override { return heldElsewhere.count(name) != 0; }
    // What this app holds, and what a test has another window hold.
    std::set<std::string> held, heldElsewhere;
    // Stands still unless a test or the driver moves it.
    double WallClock() const override { return wallClock; }
    double wallClock = 1767258000;  // 2026-01-01 09:00 UTC
    bool quitRequested = false;
    std::string appVersion;
    bool updateInstalls = true;
    HeadlessRecorder& rec;
};

// Answers from a table of canned bodies in the next frame; unknown addresses
// answer empty. While `holdAnswers` is set, requests wait until AnswerHeld().
class HeadlessHttp : public HttpService {
public:
    explicit HeadlessHttp(HeadlessRecorder& r) : rec(r) {}
    void Get(const std::string& url, std::function<void(const std::string&)> done) override;
    void AnswerHeld();
    std::map<std::string, std::string> responses;
    bool holdAnswers = false;
    HeadlessRecorder& rec;

private:
    void Answer(const std::string& url, std::function<void(const std::string&)> done);
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> held;
};

// A camera that a test holds codes in front of (Show). Start and Stop record
// SCAN "on" and "off"; with `cameraAvailable` off, Start fails.
class HeadlessScan : public ScanService {
public:
    explicit HeadlessScan(HeadlessRecorder& r) : rec(r) {}
    void Start(Rect area, std::function<void(const std::string&)> read, std::function<void()> failed) override;
    void Stop() override;
    // A code comes before the camera; read if a scan runs and it is not the last one read.
    void Show(const std::string& text);
    bool Scanning() const { return static_cast<bool>(reading); }
    bool cameraAvailable = true;
    Rect area;
    HeadlessRecorder& rec;

private:
    std::function<void(const std::string&)> reading;
    std::string last;
};

// A store kept in memory, or in a file when `path` is set. The file is
// replaced atomically: written beside it, flushed to the disk, then renamed.
// A file that cannot be read, or written, costs one warning and the app goes
// on with what it has in memory (a later write that succeeds saves it all).
// A file over kMaxSize is not read; a path that is not a regular file (a
// device, a FIFO, a folder) is neither read nor written.
class FileStore : public KeyValueStore {
public:
    // Far above what the app stores, and about the browser's own quota.
    static constexpr size_t kMaxSize = 5 * 1024 * 1024;
    std::string path;
    LogService* log = nullptr;
    // False when nothing could be read (no file, or an unreadable one).
    bool Load();
    void Flush() override;

private:
    void Warn(const std::string& line);
    bool writeFailed = false;
    bool inMemory = false;
};

// A data folder in `directory` on disk, or in memory while it is empty. A
// file is replaced atomically (written beside it, then renamed).
class FileFolder : public DataFolder {
public:
    std::string directory;
    bool Exists(const std::string& name) const override;
    bool Read(const std::string& name, std::string& text) const override;
    bool Write(const std::string& name, const std::string& text) override;

private:
    std::string PathOf(const std::string& name) const { return directory + "/" + name; }
    std::map<std::string, std::string> memory;
};

// A fresh set for an engine: a memory store, a data folder in memory, a log
// that records every event, and services that record what they are asked to do.
Services HeadlessServices();

// The recorder shared by the headless services of an engine made with them.
HeadlessRecorder& RecorderOf(Engine& engine);
// The headless services of an engine built with them.
HeadlessDevice& HeadlessDeviceOf(Engine& engine);
HeadlessHttp& HeadlessHttpOf(Engine& engine);
HeadlessScan& HeadlessScanOf(Engine& engine);
FileFolder& FileFolderOf(Engine& engine);

}  // namespace kt
