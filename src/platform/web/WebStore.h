#pragma once
// The key-value store kept in the browser's local storage under one key. When
// the browser refuses storage (private mode, quota full) the store goes on in
// memory for the rest of the run, after one warning. It is empty until Load()
// reads the stored settings, which the runtime does at the first frame, once
// the first screen is on show: that screen's build must not use the store.
#include "../KeyValueStore.h"
#include "../LogService.h"

namespace kt {

class WebStore : public KeyValueStore {
public:
    explicit WebStore(LogService& l) : log(l) {}
    void Load();
    void Flush() override;
    bool loaded = false;
    bool inMemory = false;

private:
    void FallBackToMemory();
    LogService& log;
};

}  // namespace kt
