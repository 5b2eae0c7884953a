/*
 * Stands in for the platform's services in a native run. Sounds, requests and the like are noted
 * in one shared recorder that the log owns, and callbacks are posted rather than called directly.
 * Tests steer the outcome by setting fields, and reach the services through the accessors at the
 * end, which assert that the engine was built on them. Settings and data files live in memory
 * until a path or directory is set; on disk both use the same bounded read and atomic replace.
 */
#include "HeadlessServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <utility>

#include "../../base/FloatFormat.h"
#include "HeadlessPeer.h"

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
    // Names the cue on the channel, or the channel number when there is none: an idle channel 3 is
    // recorded as "3 " and the volume.
    rec.Record("VOLUME", (it != cues.end() ? it->second : std::to_string(channel)) + " " + ShortestFloat(volume));
}

void HeadlessAudio::Stop(uint32_t channel) { cues.erase(channel); }

HeadlessDevice::HeadlessDevice(HeadlessRecorder& r) : appVersion(KOTARAN_VERSION), rec(r) {}

void HeadlessDevice::InstallUpdate(std::function<void()> failed) {
    rec.Record("UPDATE", "");
    // Failure is the only outcome reported back; an install that works just leaves the UPDATE
    // event.
    if (!updateInstalls) post(std::move(failed));
}

void HeadlessDevice::Hold(const std::string& name, bool hold) {
    // Holds are not counted: holding a name twice and releasing it once frees it.
    if (hold) held.insert(name);
    else held.erase(name);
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
    // A held request is recorded at once, but its body is looked up only in AnswerHeld, so a test
    // can still change the response while it waits.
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

void HeadlessScan::Start(Rect where, std::function<void(const std::string&)> read, std::function<void()> failed) {
    // Ends a running scan even if the camera then turns out to be unavailable, and forgets its
    // last code so that the new scan can read the same one again.
    Stop();
    if (!cameraAvailable) {
        post(std::move(failed));
        return;
    }
    area = where;
    reading = std::move(read);
    rec.Record("SCAN", "on");
}

void HeadlessScan::Stop() {
    if (!reading) return;
    reading = nullptr;
    last.clear();
    rec.Record("SCAN", "off");
}

void HeadlessScan::Show(const std::string& text) {
    if (!reading || text.empty() || text == last) return;
    last = text;
    // The scan may have stopped, or another begun, by the time it is read.
    post([this, read = reading, text] {
        // If A and B are shown before A's call runs, `last` is B and only B is read.
        if (reading && last == text) read(text);
    });
}

namespace {

enum class ReadResult { Read, Missing, Unreadable, NotAFile, TooLarge };

// Reads the whole of a regular file of at most `limit` bytes. Opened without
// waiting, so that a FIFO in its place cannot hold the app up.
ReadResult ReadWholeFile(const std::string& path, std::string& text, size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing file is told apart from other failures because Load passes over it without a
    // warning.
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
    struct stat info {};
    ReadResult result = ReadResult::Read;
    // Asked of the open descriptor, not the path, so the answer is about the very file being read
    // even if the path is replaced meanwhile.
    if (fstat(fd, &info) != 0) result = ReadResult::Unreadable;
    else if (!S_ISREG(info.st_mode)) result = ReadResult::NotAFile;
    else if (static_cast<unsigned long long>(info.st_size) > limit) result = ReadResult::TooLarge;
    text.clear();
    char buf[4096];
    while (result == ReadResult::Read) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0) break;
        // A signal can interrupt the read before any byte arrives; that is no failure, so it tries
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ReadResult::Unreadable;
        else if (text.size() + static_cast<size_t>(n) > limit) result = ReadResult::TooLarge;  // grew meanwhile
        else text.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    if (result != ReadResult::Read) text.clear();
    return result;
}

// Written beside the file under a name of its own (two writers, or a stale
// file left by a killed one, never meet), on the disk, then renamed over it,
// so that a crash leaves the old file or the new one; no stray file is left
// on failure.
bool ReplaceFile(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp-XXXXXX";
    // Fills in the X's in place, hence the writable buffer, and creates the file under that name
    // in one step.
    const int fd = mkstemp(tmp.data());
    if (fd < 0) return false;
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        // Without a stream nothing else owns the descriptor; once fdopen succeeds, fclose closes
        // it.
        close(fd);
        unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Each call stands left of `ok` so that it runs even after an earlier one failed, and the
    // stream is closed in any case. The flush must come before fsync, which does not reach data
    // still in the stream's own buffer.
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
    switch (ReadWholeFile(path, text, kMaxSize)) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
            return false;
        // Here and for an oversized file the path stays in use, so the next Flush replaces the
        // file with the current settings.
        case ReadResult::Unreadable:
            Warn("Something wrong with KeyValueStore: stored settings unreadable, starting afresh");
            return false;
        case ReadResult::TooLarge:
            Warn("Something wrong with KeyValueStore: stored settings larger than " + std::to_string(kMaxSize) +
                 " bytes, starting afresh");
            return false;
        case ReadResult::NotAFile:
            // Writing would put a file in the place of what is there.
            Warn("Something wrong with KeyValueStore: " + path + " is not a regular file, settings kept in memory");
            inMemory = true;
            return false;
    }
    if (log) Restore(text, *log);
    else Deserialize(text);
    return true;
}

void FileStore::Flush() {
    if (path.empty() || inMemory) return;
    if (ReplaceFile(path, Serialize())) {
        writeFailed = false;
        return;
    }
    // Warns once per run of failures; a write that succeeds resets the flag, so a later failure is
    // reported again.
    if (!writeFailed) Warn("Something wrong with KeyValueStore: settings cannot be written to " + path +
                           ", kept in memory");
    writeFailed = true;
}

void FileStore::Warn(const std::string& line) {
    if (log) log->Warn(line);
}

bool FileFolder::Exists(const std::string& name) const {
    std::string text;
    // Reads the whole file, so one on disk that is unreadable or over the size limit counts as
    // absent.
    return Read(name, text);
}

bool FileFolder::Read(const std::string& name, std::string& text) const {
    // PathOf merely joins the strings, so the name is checked before a path is built from it.
    if (!IsPlainName(name)) return false;
    if (!directory.empty()) return ReadWholeFile(PathOf(name), text, FileStore::kMaxSize) == ReadResult::Read;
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
    // Refers into the log object on the heap, so it stays valid when the unique_ptr moves into
    // `services`. The services built on it can record only while that log lives.
    HeadlessRecorder& rec = log->own;
    auto store = std::make_unique<FileStore>();
    store->log = log.get();
    services.log = std::move(log);
    services.store = std::move(store);
    services.audio = std::make_unique<HeadlessAudio>(rec);
    services.http = std::make_unique<HeadlessHttp>(rec);
    services.device = std::make_unique<HeadlessDevice>(rec);
    services.files = std::make_unique<FileFolder>();
    services.peer = std::make_unique<HeadlessPeer>();
    services.scan = std::make_unique<HeadlessScan>(rec);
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

HeadlessScan& HeadlessScanOf(Engine& engine) {
    auto* scan = dynamic_cast<HeadlessScan*>(&engine.Scan());
    KT_ASSERT(scan, "the engine runs on the headless camera");
    return *scan;
}

FileFolder& FileFolderOf(Engine& engine) {
    auto* files = dynamic_cast<FileFolder*>(&engine.Files());
    KT_ASSERT(files, "the engine runs on the headless data folder");
    return *files;
}

}  // namespace kt
