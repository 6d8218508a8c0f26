/*
 * Parses JSON text into a tree of JsonValue objects and writes strings and numbers as JSON. The
 * parser is recursive descent over one shared position: ParseValue picks a branch by the first
 * character, and objects and arrays call it again for their contents. Each step leaves the
 * position just behind what it read, and errors are thrown as JsonError with the offset. Readers
 * then walk the tree with Find and the As methods, which check the kind before handing out a
 * value.
 */
#include "PlayerJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace brv::player {

// Keeps only a view of the text, so the text must outlive the parser.
class JsonParser {
  public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    JsonValue ParseDocument() {
        JsonValue value = ParseValue(0);
        SkipSpace();
        // Without this check input such as `{} x` would pass as an empty object.
        if (pos_ != text_.size()) {
            Fail("text after the value");
        }
        return value;
    }

  private:
    // Each level of nesting uses stack space, so the limit turns extremely nested input into a
    // JsonError instead of a stack overflow. A value may have up to 64 arrays or objects around
    // it.
    static constexpr int kMaxDepth = 64;

    [[noreturn]] void Fail(const std::string& what) const {
        throw JsonError("JSON: " + what + " at offset " + std::to_string(pos_));
    }

    void SkipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    bool Consume(std::string_view word) {
        // substr shortens itself at the end of the text, so a word that is cut off simply does not
        // match. On a mismatch the position stays put and the caller can try another word.
        if (text_.substr(pos_, word.size()) != word) {
            return false;
        }
        pos_ += word.size();
        return true;
    }

    void Expect(char c) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != c) {
            Fail(std::string("expected '") + c + "'");
        }
        ++pos_;
    }

    JsonValue ParseValue(int depth) {
        if (depth > kMaxDepth) {
            Fail("nesting too deep");
        }
        SkipSpace();
        if (pos_ >= text_.size()) {
            Fail("unexpected end");
        }
        JsonValue value;
        char c = text_[pos_];
        if (c == '{') {
            value.kind_ = JsonValue::Kind::Object;
            ParseObject(value, depth);
        } else if (c == '[') {
            value.kind_ = JsonValue::Kind::Array;
            ParseArray(value, depth);
        } else if (c == '"') {
            value.kind_ = JsonValue::Kind::String;
            value.string_ = ParseString();
        } else if (Consume("true") || Consume("false")) {
            value.kind_ = JsonValue::Kind::Bool;
            // Consume has already moved on, but `c` still holds the first letter, which tells the
            // two words apart.
            value.bool_ = c == 't';
        } else if (Consume("null")) {
            value.kind_ = JsonValue::Kind::Null;
        } else {
            // Whatever fits no other branch is tried as a number, so a stray character is reported
            // as "bad value" by ParseNumber.
            value.kind_ = JsonValue::Kind::Number;
            value.number_ = ParseNumber();
        }
        return value;
    }

    void ParseObject(JsonValue& object, int depth) {
        // Steps over the brace that ParseValue has seen. The empty object is handled separately
        // because the loop below demands a member name, which also makes it reject a comma before
        // the closing brace.
        ++pos_;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return;
        }
        for (;;) {
            SkipSpace();
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                Fail("expected a member name");
            }
            std::string key = ParseString();
            Expect(':');
            // Duplicate names are all stored in the order of the text; Find then returns the
            // first.
            object.members_.emplace_back(std::move(key), ParseValue(depth + 1));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            Expect('}');
            return;
        }
    }

    void ParseArray(JsonValue& array, int depth) {
        ++pos_;
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return;
        }
        for (;;) {
            // After a comma another value is required, so `[1,]` fails when ParseValue meets the
            // bracket.
            array.items_.push_back(ParseValue(depth + 1));
            SkipSpace();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            Expect(']');
            return;
        }
    }

    double ParseNumber() {
        size_t start = pos_;
        // First takes the longest run of characters that can occur in a number, then requires
        // from_chars to use all of it. For "1-2" the conversion stops after the 1, so the run is
        // refused. from_chars ignores the locale, so the decimal separator is a point everywhere.
        while (pos_ < text_.size() &&
               std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos) {
            ++pos_;
        }
        double number = 0;
        auto [end, error] = std::from_chars(text_.data() + start, text_.data() + pos_, number);
        if (start == pos_ || error != std::errc() || end != text_.data() + pos_) {
            // Puts the position back so that the reported offset points at the start of the bad
            // value.
            pos_ = start;
            Fail("bad value");
        }
        return number;
    }

    uint32_t ParseHex4() {
        if (text_.size() - pos_ < 4) {
            Fail("short \\u escape");
        }
        uint32_t code = 0;
        auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "12G4" would
        // yield 0x12 if the end were not compared.
        if (error != std::errc() || end != text_.data() + pos_ + 4) {
            Fail("bad \\u escape");
        }
        pos_ += 4;
        return code;
    }

    // The first byte announces the length and each following byte carries six bits. Code 0xE9
    // becomes C3 A9, 0x20AC becomes E2 82 AC and 0x1F600 becomes F0 9F 98 80.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // A \u escape, joining a surrogate pair into one code point.
    uint32_t ParseUnicodeEscape() {
        uint32_t code = ParseHex4();
        if (code >= 0xD800 && code < 0xDC00 && Consume("\\u")) {
            uint32_t low = ParseHex4();
            if (low >= 0xDC00 && low < 0xE000) {
                return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            return 0xFFFD;
        }
        // A surrogate without its partner has no valid UTF-8 form, so the replacement character
        // U+FFFD stands in for it.
        return code >= 0xD800 && code < 0xE000 ? 0xFFFD : code;
    }

    char ParseSimpleEscape(char c) {
        // The two strings are parallel: the letter at an index in kFrom stands for the character
        // at that index in kTo, so 'n' at 5 gives the newline at 5. Additions must go into both.
        static constexpr std::string_view kFrom = "\"\\/bfnrt";
        static constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
        size_t at = kFrom.find(c);
        if (at == std::string_view::npos) {
            Fail("bad escape");
        }
        return kTo[at];
    }

    std::string ParseString() {
        // Skips the opening quote, which the callers have already checked.
        ++pos_;
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) {
                Fail("unterminated string");
            }
            char c = text_[pos_++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                // Bytes are copied unchanged, so UTF-8 in the input stays as it is.
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) {
                Fail("unterminated string");
            }
            char escape = text_[pos_++];
            if (escape == 'u') {
                AppendUtf8(out, ParseUnicodeEscape());
            } else {
                out += ParseSimpleEscape(escape);
            }
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
};

JsonValue JsonValue::Parse(std::string_view text) {
    return JsonParser(text).ParseDocument();
}

bool JsonValue::AsBool() const {
    if (kind_ != Kind::Bool) {
        throw JsonError("JSON: expected true or false");
    }
    return bool_;
}

double JsonValue::AsNumber() const {
    if (kind_ != Kind::Number) {
        throw JsonError("JSON: expected a number");
    }
    return number_;
}

// The reference points into this value and is valid only as long as the value lives; the same goes
// for AsArray and the pointer from Find.
const std::string& JsonValue::AsString() const {
    if (kind_ != Kind::String) {
        throw JsonError("JSON: expected a string");
    }
    return string_;
}

const std::vector<JsonValue>& JsonValue::AsArray() const {
    if (kind_ != Kind::Array) {
        throw JsonError("JSON: expected an array");
    }
    return items_;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    // A value that is not an object has no members, so the search gives null rather than an error.
    // ResultFromJson uses this: an array item of the wrong kind becomes a failed result.
    for (const auto& [name, value] : members_) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below; the unsigned copy prevents that.
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value) {
    // JSON has no notation for infinity or NaN, and to_chars would write them as words.
    if (!std::isfinite(value)) {
        throw JsonError("JSON: a number must be finite");
    }
    char buffer[32];
    // Writes the shortest text that reads back as the same double, so 0.1 becomes "0.1". That form
    // fits well within 32 characters for a double, so `error` needs no test.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace brv::player
