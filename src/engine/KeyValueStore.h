#pragma once
// Persistent key-value store of strings, ints and floats. Absent keys read as
// empty or 0; reading a key as another type than it was written reads as
// absent. Writes take effect at once; Flush() hands them to storage.
#include <map>
#include <string>

namespace kt {

class LogService;

struct StoreValue {
    char type = 's';  // 's', 'i' or 'f'
    std::string s;
    int i = 0;
    float f = 0;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    bool Has(const std::string& key) const { return values.count(key) != 0; }
    std::string GetString(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetString(const std::string& key, const std::string& v);
    void SetInt(const std::string& key, int v);
    void SetFloat(const std::string& key, float v);
    void Delete(const std::string& key);
    const std::map<std::string, StoreValue>& All() const { return values; }

    // One line per key: key, type and value ("English s true"), with no control
    // character but the tabs between them. Deserialize skips the lines it
    // cannot read (a raw control character in one included) and returns false
    // if there were any.
    std::string Serialize() const;
    bool Deserialize(const std::string& text);
    // Takes what storage handed back, which is outside input: what cannot be
    // read is dropped with one warning.
    void Restore(const std::string& text, LogService& log);

    virtual void Flush() {}

protected:
    void Put(const std::string& key, StoreValue v);
    virtual void Changed(const std::string& key);
    std::map<std::string, StoreValue> values;
};

}  // namespace kt
