#pragma once
// A small JSON reader and writer for one-line records. Reading never throws:
// Parse returns false and says where it failed.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    bool integral = false;  // written without fraction or exponent
    std::string string;
    std::vector<JsonValue> array;
    std::vector<std::pair<std::string, JsonValue>> members;  // file order

    const JsonValue* Member(const std::string& key) const;
    bool IsObject() const { return type == Type::Object; }

    static bool Parse(const std::string& text, JsonValue& out, std::string& error);
    std::string Write() const;
};

std::string JsonQuote(const std::string& s);

}  // namespace kt
