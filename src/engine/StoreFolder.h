#pragma once
// A data folder kept in the key-value store, one string per file under the key
// "file:" + name: the browser's private data folder. The store's own writes
// are whole, so a file is replaced in one step.
#include "DataFolder.h"
#include "KeyValueStore.h"

namespace kt {

class StoreFolder : public DataFolder {
public:
    explicit StoreFolder(KeyValueStore& store) : store(store) {}
    bool Exists(const std::string& name) const override;
    bool Read(const std::string& name, std::string& text) const override;
    bool Write(const std::string& name, const std::string& text) override;

private:
    static std::string Key(const std::string& name) { return "file:" + name; }
    KeyValueStore& store;
};

}  // namespace kt
