#pragma once
// The small part of JSON that the player harness speaks with its Node script: reading the results
// file and quoting strings for the jobs file.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brv::player {

class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Parses a complete JSON text; throws JsonError naming the offset of the first fault.
    static JsonValue Parse(std::string_view text);

    Kind GetKind() const { return kind_; }
    // Each accessor throws JsonError when the value is of another kind.
    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<JsonValue>& AsArray() const;
    // The member `key` of an object; nullptr when absent or when this is no object.
    const JsonValue* Find(std::string_view key) const;

  private:
    friend class JsonParser;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);
// A finite number as JSON (shortest form that reads back the same).
std::string JsonNumber(double value);

}  // namespace brv::player
