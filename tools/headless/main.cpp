// kotaran-headless [--seed N] [--store FILE] [--clock EPOCH] [--set KEY=TYPE:VALUE]... [--http URL=FILE]... [SCRIPT]
// With --store, the app's data folder is the folder that holds FILE.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "Driver.h"
#include "engine/headless/HeadlessServices.h"

namespace {

// Returns the exit code 2, so that main can report a problem and leave in one statement.
int Usage(const char* why) {
    std::fprintf(stderr, "kotaran-headless: %s\nusage: kotaran-headless [--seed N] [--store FILE] [--clock EPOCH] [--set KEY=TYPE:VALUE]... [--http URL=FILE]... [SCRIPT]\n", why);
    return 2;
}

// fread gives 0 both at the end and on an error, so ferror decides which it was. Text is appended
// by length, which keeps zero bytes.
bool ReadAll(std::FILE* f, std::string& text) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return !std::ferror(f);
}

}  // namespace

int main(int argc, char** argv) {
    // Created before the options are read, because most of them write straight into the engine's
    // services. The app itself is not opened until Start.
    kt::Driver driver(stdout);
    // The cast is unchecked: it relies on HeadlessServices supplying a FileStore.
    auto& store = static_cast<kt::FileStore&>(driver.engine.Store());
    auto& files = kt::FileFolderOf(driver.engine);
    std::string scriptPath;
    bool seeded = false;
    std::vector<std::string> sets;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Checked once here, so each option below can take argv[++i] without testing the bounds
        // again.
        if ((a == "--seed" || a == "--store" || a == "--clock" || a == "--set" || a == "--http") && i + 1 >= argc)
            return Usage(("missing value for " + a).c_str());
        if (a == "--seed") {
            char* end = nullptr;
            unsigned long long seed = std::strtoull(argv[++i], &end, 10);
            if (*end) return Usage("bad seed");
            driver.engine.Random().Seed(seed);
            seeded = true;
        } else if (a == "--store") {
            store.path = argv[++i];
            size_t slash = store.path.find_last_of('/');
            // "/tmp/a/save" gives "/tmp/a", a bare "save" gives the current folder, and "/save"
            // gives "/" where cutting at the slash would leave an empty path.
            files.directory = slash == std::string::npos ? "." : slash == 0 ? "/" : store.path.substr(0, slash);
        } else if (a == "--clock") {
            // The phone's clock (seconds since 1970), which a kept game's age is read from.
            char* end = nullptr;
            double clock = std::strtod(argv[++i], &end);
            // Written as a negated comparison so that NaN is refused too; clock < 0 would let it
            // through.
            if (*end || !(clock >= 0)) return Usage("bad clock");
            kt::HeadlessDeviceOf(driver.engine).wallClock = clock;
        } else if (a == "--set") {
            // Only collected here and applied after the store is loaded, so these values win over
            // the file's wherever the option stands on the command line.
            sets.push_back(argv[++i]);
        } else if (a == "--http") {
            // The app's GET of URL answers with the file's contents.
            std::string answer = argv[++i];
            // The first '=' ends the URL, so the URL itself cannot contain one, whereas the file
            // name may.
            size_t eq = answer.find('=');
            if (eq == std::string::npos || eq == 0) return Usage(("bad --http " + answer).c_str());
            std::string body;
            std::FILE* f = std::fopen(answer.c_str() + eq + 1, "rb");
            bool read = f && ReadAll(f, body);
            if (f) std::fclose(f);
            if (!read) return Usage(("cannot read " + answer.substr(eq + 1)).c_str());
            kt::HeadlessHttpOf(driver.engine).responses[answer.substr(0, eq)] = body;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            // A lone "-" is not an option: it falls through to the script name and means standard
            // input.
            return Usage(("unknown option " + a).c_str());
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            return Usage("more than one script");
        }
    }
    // Without --seed each run differs; with it the random numbers repeat.
    if (!seeded) driver.engine.Random().Seed(std::random_device{}());
    if (!store.path.empty()) store.Load();
    for (const std::string& s : sets) {
        // Exactly one type letter must stand between '=' and ':'. In "Gold=i:500" they are at 4
        // and 6, the type is 'i' and the value "500". The value may itself contain both
        // characters, since only the first of each counts.
        size_t eq = s.find('='), colon = s.find(':', eq == std::string::npos ? 0 : eq);
        if (eq == std::string::npos || eq == 0 || colon != eq + 2) return Usage(("bad --set " + s).c_str());
        std::string key = s.substr(0, eq), value = s.substr(colon + 1);
        char type = s[eq + 1];
        char* end = nullptr;
        if (type == 's') {
            store.SetString(key, value);
        } else if (type == 'i') {
            long v = std::strtol(value.c_str(), &end, 10);
            // Numbers must not be empty or have anything after them, so "i:" and "i:5x" are
            // refused. Strings are taken as they are, even empty.
            if (value.empty() || *end) return Usage(("bad --set " + s).c_str());
            store.SetInt(key, static_cast<int>(v));
        } else if (type == 'f') {
            float v = std::strtof(value.c_str(), &end);
            if (value.empty() || *end) return Usage(("bad --set " + s).c_str());
            store.SetFloat(key, v);
        } else {
            return Usage(("bad --set " + s).c_str());
        }
    }
    std::string script;
    std::FILE* in = scriptPath.empty() || scriptPath == "-" ? stdin : std::fopen(scriptPath.c_str(), "rb");
    if (!in) return Usage(("cannot read " + scriptPath).c_str());
    // The script is read to its end before the app starts, so an unreadable one fails before any
    // event is printed. It also means commands typed on standard input run only once the input is
    // closed.
    bool ok = ReadAll(in, script);
    if (in != stdin) std::fclose(in);
    if (!ok) return Usage(("cannot read " + scriptPath).c_str());
    driver.Start();
    return driver.Run(script);
}
