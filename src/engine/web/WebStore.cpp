#include "WebStore.h"

#include <emscripten.h>

#include <cstdlib>

// Returns a malloc'd copy of the stored text and its length in bytes (the
// text may hold a NUL), 0 when nothing is stored, or -1 when storage cannot
// be used at all. Nothing is written to find out: a browser that takes no
// writes says so at the first save.
EM_JS(int, kt_js_store_load, (int* length), {
    try {
        const text = Module.host.storeLoad();
        if (text === null) return 0;
        const bytes = new TextEncoder().encode(text);
        const ptr = _malloc(Math.max(1, bytes.length));
        HEAPU8.set(bytes, ptr);
        HEAP32[length >> 2] = bytes.length;
        return ptr;
    } catch (e) {
        return -1;
    }
});

EM_JS(int, kt_js_store_save, (const char* text, int length), {
    try {
        Module.host.storeSave(new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace kt {

WebStore::WebStore(LogService& l) : log(l) {
    std::string text;
    if (!Load(text)) {
        FallBackToMemory();
        return;
    }
    if (!text.empty()) Restore(text, log);
}

bool WebStore::Load(std::string& text) {
    int length = 0;
    const int loaded = kt_js_store_load(&length);
    text.clear();
    if (loaded == -1) return false;
    if (loaded == 0) return true;
    char* bytes = reinterpret_cast<char*>(loaded);
    text.assign(bytes, static_cast<size_t>(length));
    std::free(bytes);
    return true;
}

void WebStore::Changed(const std::string& key) {
    if (inMemory) return;
    changed.insert(key);
    Flush();
}

// What cannot be read of another window's text was warned about when it was
// first read, or is dropped quietly with the next save.
void WebStore::Flush() {
    if (inMemory) return;
    std::string text;
    if (!Load(text)) {
        FallBackToMemory();
        return;
    }
    KeyValueStore merged;
    merged.Deserialize(text);
    std::map<std::string, StoreValue> all = merged.All();
    for (const std::string& key : changed) {
        auto it = values.find(key);
        if (it != values.end()) all[key] = it->second;
        else all.erase(key);
    }
    changed.clear();
    values = std::move(all);
    const std::string out = Serialize();
    if (!kt_js_store_save(out.data(), static_cast<int>(out.size()))) FallBackToMemory();
}

void WebStore::TakeIn() {
    if (inMemory) return;
    std::string text;
    if (Load(text)) Deserialize(text);
}

void WebStore::FallBackToMemory() {
    inMemory = true;
    log.Warn("Something wrong with KeyValueStore: browser storage refused, settings kept for this session only");
}

}  // namespace kt
