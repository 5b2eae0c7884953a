#pragma once
// A small JSON reader and writer for one-line records. Neither throws: Parse
// returns false and says where it failed; Write returns false and says which
// value it could not write. What Write writes, Parse reads back as the same
// values of the same types (1.0 stays a fraction, 1 an integer).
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
    // A member holds a value of this very type, so it cannot be a std::pair:
    // some standard libraries want a pair's types complete where it is named.
    struct NamedValue;
    std::vector<NamedValue> members;  // file order

    const JsonValue* Member(const std::string& key) const;
    bool IsObject() const { return type == Type::Object; }
    // Same type and value, members in the same order.
    bool operator==(const JsonValue& o) const;

    // Numbers outside the range of a double are refused.
    static bool Parse(const std::string& text, JsonValue& out, std::string& error);
    // Refuses (and writes nothing to `out`) a number that is not finite, and an
    // integer that is not whole or does not fit in 64 bits.
    bool Write(std::string& out, std::string& error) const;
};

struct JsonValue::NamedValue {
    std::string first;
    JsonValue second;
};

std::string JsonQuote(const std::string& s);

}  // namespace kt
