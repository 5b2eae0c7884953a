/*
 * Stores files under prefixed keys; a name that fails IsPlainName never reaches the store, so it
 * reads as absent and is refused on writing.
 */
#include "StoreFolder.h"

namespace kt {

bool StoreFolder::Exists(const std::string& name) const { return IsPlainName(name) && store.Has(Key(name)); }

bool StoreFolder::Read(const std::string& name, std::string& text) const {
    if (!Exists(name)) return false;
    text = store.GetString(Key(name));
    return true;
}

bool StoreFolder::Write(const std::string& name, const std::string& text) {
    if (!IsPlainName(name)) return false;
    store.SetString(Key(name), text);
    return true;
}

}  // namespace kt
