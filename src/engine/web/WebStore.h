#pragma once
// The key-value store kept in the browser's local storage under one key. When
// the browser refuses storage (private mode, quota full) the store goes on in
// memory for the rest of the run, after one warning.
#include "../KeyValueStore.h"
#include "../LogService.h"

namespace kt {

class WebStore : public KeyValueStore {
public:
    explicit WebStore(LogService& log);
    void Flush() override;
    bool inMemory = false;

private:
    void FallBackToMemory();
    LogService& log;
};

}  // namespace kt
