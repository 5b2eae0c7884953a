#pragma once
// The help screens' buttons are named by index ("0".."12", a section's first
// paragraph): the element's name read as a whole decimal number, or -1.
#include <charconv>
#include <string>

#include "../../engine/Element.h"

inline int NameNumber(const kt::Element* e) {
    int n = -1;
    const std::string& name = e->name;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    return error == std::errc() && end == name.data() + name.size() ? n : -1;
}
