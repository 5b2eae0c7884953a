#include "HeadlessServices.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "../../base/FloatFormat.h"

namespace kt {

void HeadlessRecorder::Record(const std::string& kind, const std::string& text) {
    events.push_back(HeadlessEvent{kind, text});
    if (onEvent) onEvent(events.back());
}

std::vector<std::string> HeadlessRecorder::Texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

void HeadlessAudio::Play(uint32_t channel, const std::string& cue, const std::string&, float volume) {
    cues[channel] = cue;
    volumes[channel] = volume;
    rec.Record("SOUND", cue);
}

void HeadlessAudio::SetVolume(uint32_t channel, float volume) {
    volumes[channel] = volume;
    auto it = cues.find(channel);
    rec.Record("VOLUME", (it != cues.end() ? it->second : std::to_string(channel)) + " " + ShortestFloat(volume));
}

void HeadlessAudio::Stop(uint32_t channel) { cues.erase(channel); }

HeadlessDevice::HeadlessDevice(HeadlessRecorder& r) : appVersion(KOTARAN_VERSION), rec(r) {}

void HeadlessDevice::InstallUpdate(std::function<void()> failed) {
    rec.Record("UPDATE", "");
    if (!updateInstalls) post(std::move(failed));
}

void HeadlessDevice::KeepAwake(bool awake) {
    keptAwake = awake;
    rec.Record("KEEPAWAKE", awake ? "on" : "off");
}

bool HeadlessDevice::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        rec.Record("WARN", "Something wrong with OpenUrl");
        return false;
    }
    rec.Record("OPEN", url);
    return true;
}

void HeadlessHttp::Get(const std::string& url, std::function<void(const std::string&)> done) {
    rec.Record("HTTP", url);
    if (holdAnswers) held.emplace_back(url, std::move(done));
    else Answer(url, std::move(done));
}

void HeadlessHttp::AnswerHeld() {
    auto waiting = std::move(held);
    held.clear();
    for (auto& [url, done] : waiting) Answer(url, std::move(done));
}

void HeadlessHttp::Answer(const std::string& url, std::function<void(const std::string&)> done) {
    auto it = responses.find(url);
    std::string body = it != responses.end() ? it->second : std::string();
    if (body.size() > kMaxBody) body.clear();
    post([done, body] { done(body); });
}

namespace {

// Reads the whole file; false when it cannot be opened (errno says why) or read.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    text.clear();
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) errno = EIO;
    return ok;
}

// Written beside the file, on the disk, then renamed over it, so that a crash
// leaves the old file or the new one; no stray file is left on failure.
bool ReplaceFile(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
    std::remove(tmp.c_str());
    return false;
}

}  // namespace

bool FileStore::Load() {
    if (path.empty()) return false;
    std::string text;
    if (!ReadWholeFile(path, text)) {
        if (errno != ENOENT) Warn("Something wrong with KeyValueStore: stored settings unreadable, starting afresh");
        return false;
    }
    if (log) Restore(text, *log);
    else Deserialize(text);
    return true;
}

void FileStore::Flush() {
    if (path.empty()) return;
    if (ReplaceFile(path, Serialize())) {
        writeFailed = false;
        return;
    }
    if (!writeFailed) Warn("Something wrong with KeyValueStore: settings cannot be written to " + path +
                           ", kept in memory");
    writeFailed = true;
}

void FileStore::Warn(const std::string& line) {
    if (log) log->Warn(line);
}

bool FileFolder::Exists(const std::string& name) const {
    std::string text;
    return Read(name, text);
}

bool FileFolder::Read(const std::string& name, std::string& text) const {
    if (!IsPlainName(name)) return false;
    if (!directory.empty()) return ReadWholeFile(PathOf(name), text);
    auto it = memory.find(name);
    if (it == memory.end()) return false;
    text = it->second;
    return true;
}

bool FileFolder::Write(const std::string& name, const std::string& text) {
    if (!IsPlainName(name)) return false;
    if (!directory.empty()) return ReplaceFile(PathOf(name), text);
    memory[name] = text;
    return true;
}

Services HeadlessServices() {
    Services services;
    auto log = std::make_unique<HeadlessLog>();
    HeadlessRecorder& rec = log->own;
    auto store = std::make_unique<FileStore>();
    store->log = log.get();
    services.log = std::move(log);
    services.store = std::move(store);
    services.audio = std::make_unique<HeadlessAudio>(rec);
    services.http = std::make_unique<HeadlessHttp>(rec);
    services.device = std::make_unique<HeadlessDevice>(rec);
    services.files = std::make_unique<FileFolder>();
    return services;
}

HeadlessRecorder& RecorderOf(Engine& engine) {
    auto* log = dynamic_cast<HeadlessLog*>(engine.services.log.get());
    KT_ASSERT(log, "a recorder only exists on the headless services");
    return log->own;
}

HeadlessDevice& HeadlessDeviceOf(Engine& engine) {
    auto* device = dynamic_cast<HeadlessDevice*>(&engine.Device());
    KT_ASSERT(device, "the engine runs on the headless device");
    return *device;
}

HeadlessHttp& HeadlessHttpOf(Engine& engine) {
    auto* http = dynamic_cast<HeadlessHttp*>(&engine.Http());
    KT_ASSERT(http, "the engine runs on the headless HTTP service");
    return *http;
}

FileFolder& FileFolderOf(Engine& engine) {
    auto* files = dynamic_cast<FileFolder*>(&engine.Files());
    KT_ASSERT(files, "the engine runs on the headless data folder");
    return *files;
}

}  // namespace kt
