#pragma once
// The app's private data folder: whole text files by name.
//
//   std::string text;
//   if (engine.Files().Read("DecisionCards.json", text)) ...
//   engine.Files().Write("DecisionCards.json", text);  // replaces the file
//
// A name is a plain file name: no folder separators, not empty and not
// starting with a dot; any other name is refused (false). Write replaces the
// whole file in one step, so a later Read sees the old text or the new one,
// never a mix; on failure the old file stays as it was.
#include <string>

namespace kt {

class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual bool Exists(const std::string& name) const = 0;
    // False when there is no such file or it cannot be read.
    virtual bool Read(const std::string& name, std::string& text) const = 0;
    virtual bool Write(const std::string& name, const std::string& text) = 0;

    static bool IsPlainName(const std::string& name);
};

}  // namespace kt
