# Writes a C++ file that holds the data files listed in LIST as byte arrays, by their
# path relative to DATA_DIR.
file(READ ${LIST} FILES)
set(body "")
set(table "")
set(index 0)
foreach(path ${FILES})
  file(RELATIVE_PATH rel ${DATA_DIR} ${path})
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "static const unsigned char r${index}[] = {${bytes}0};\n")
  string(LENGTH "${hex}" hexlen)
  math(EXPR len "${hexlen} / 2")
  string(APPEND table "  {\"${rel}\", reinterpret_cast<const char*>(r${index}), ${len}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Generated from the data folder.\n#include <map>\n#include <string>\n#include <vector>\n#include \"base/Resources.h\"\n${body}
namespace {
struct Entry { const char* name; const char* data; unsigned long size; };
const Entry entries[] = {\n${table}  {nullptr, nullptr, 0}};
const std::map<std::string, std::string>& Table() {
  static const std::map<std::string, std::string> table = [] {
    std::map<std::string, std::string> t;
    for (const Entry* e = entries; e->name; ++e) t.emplace(e->name, std::string(e->data, e->size));
    return t;
  }();
  return table;
}
}  // namespace
namespace kt {
const std::string* FindResource(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}
std::vector<std::string> ResourceNames() {
  std::vector<std::string> names;
  for (auto& [name, text] : Table()) names.push_back(name);
  return names;
}
}  // namespace kt
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
