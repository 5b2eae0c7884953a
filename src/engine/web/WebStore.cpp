#include "WebStore.h"

#include <emscripten.h>

#include <cstdlib>

// Returns a malloc'd copy of the stored text, 0 when nothing is stored, or -1
// when storage cannot be used at all. Nothing is written to find out: a
// browser that takes no writes says so at the first save.
EM_JS(int, kt_js_store_load, (), {
    try {
        const text = Module.host.storeLoad();
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const ptr = _malloc(size);
        stringToUTF8(text, ptr, size);
        return ptr;
    } catch (e) {
        return -1;
    }
});

EM_JS(int, kt_js_store_save, (const char* text), {
    try {
        Module.host.storeSave(UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace kt {

WebStore::WebStore(LogService& l) : log(l) {
    int loaded = kt_js_store_load();
    if (loaded == -1) {
        FallBackToMemory();
        return;
    }
    if (loaded == 0) return;
    char* text = reinterpret_cast<char*>(loaded);
    Restore(text, log);
    std::free(text);
}

void WebStore::Flush() {
    if (inMemory) return;
    if (!kt_js_store_save(Serialize().c_str())) FallBackToMemory();
}

void WebStore::FallBackToMemory() {
    inMemory = true;
    log.Warn("Something wrong with KeyValueStore: browser storage refused, settings kept for this session only");
}

}  // namespace kt
