#pragma once
// The key-value store kept in the browser's local storage under one key, which
// every window of the app shares. A save merges: it reads what is stored, puts
// in only the keys this window changed and writes the whole back, so that
// another window's keys are never lost; what another window saved is taken in
// when the page hears of it (TakeIn). When the browser refuses storage
// (private mode, quota full) the store goes on in memory for the rest of the
// run, after one warning.
#include <set>
#include <string>

#include "../KeyValueStore.h"
#include "../LogService.h"

namespace kt {

class WebStore : public KeyValueStore {
public:
    explicit WebStore(LogService& log);
    void Flush() override;
    // Another window changed the stored text: its values replace this one's.
    void TakeIn();
    bool inMemory = false;

protected:
    void Changed(const std::string& key) override;

private:
    // The stored text, empty when nothing is stored; false when storage cannot be used.
    bool Load(std::string& text);
    void FallBackToMemory();
    LogService& log;
    std::set<std::string> changed;
};

}  // namespace kt
