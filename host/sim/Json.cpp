// A recursive-descent reader, nesting at most 64 deep so that a hostile text cannot exhaust the stack.
#include "Json.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace simhost {
namespace {

// Turns one JSON text into a tree of JsonValue, or into an error that gives the first problem and
// the byte where reading stopped. ParseJson empties the result and runs a Reader made for that one
// text. The Reader keeps a single cursor that moves only forward, and Value picks the method for a
// value from its first character; arrays and objects call Value again for their parts, one level
// deeper. A method that fails records why and returns false, and its callers pass that straight
// up, so a failed read can leave a partly filled tree.
constexpr int kMaxDepth = 64;

// Good for one text: neither the cursor nor the recorded error is ever set back. The text is held
// by reference, so the string must outlive the Reader.
class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    bool Document(JsonValue* out, std::string* error) {
        Skip();
        if (!Value(out, 0)) {
            *error = error_ + " at byte " + std::to_string(at_);
            return false;
        }
        // Blanks may follow the value, but nothing else: "1 2" reads the 1, skips to byte 2 and
        // fails there.
        Skip();
        if (at_ != text_.size()) {
            *error = "text after the JSON value at byte " + std::to_string(at_);
            return false;
        }
        return true;
    }

private:
    // Keeps only the first reason and always returns false, so that a caller can record and fail
    // in one return statement.
    bool Fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    void Skip() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
    }

    bool Literal(const char* word) {
        const std::string w(word);
        // Looks at the word's own length only, so "trueish" passes here and fails later, at the
        // characters after true.
        if (text_.compare(at_, w.size(), w) != 0) return Fail("not a JSON value");
        at_ += w.size();
        return true;
    }

    bool Value(JsonValue* out, int depth) {
        // The outermost value has depth 0, so a value at depth 64 still passes and one at 65
        // fails. The test comes before any recursion, which is what bounds the stack.
        if (depth > kMaxDepth) return Fail("nested too deep");
        if (at_ >= text_.size()) return Fail("the text ends where a value was expected");
        const char c = text_[at_];
        if (c == '{') return ObjectValue(out, depth);
        if (c == '[') return ArrayValue(out, depth);
        if (c == '"') {
            out->kind = JsonValue::String;
            return StringValue(&out->text);
        }
        if (c == 't') return out->kind = JsonValue::Bool, out->boolean = true, Literal("true");
        if (c == 'f') return out->kind = JsonValue::Bool, out->boolean = false, Literal("false");
        if (c == 'n') return out->kind = JsonValue::Null, Literal("null");
        // Whatever is left must be a number; a character that cannot start one, such as the ] in
        // "[1,]", fails there.
        return NumberValue(out);
    }

    bool NumberValue(JsonValue* out) {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > from;
        };
        // A leading zero stands alone: of "012" only the 0 is taken, and the 12 is then an error
        // for the caller that reads on.
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!digits())
            return Fail("not a JSON value");
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return Fail("a number without digits after its point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return Fail("a number without digits in its exponent");
        }
        errno = 0;
        // Only the characters checked above reach strtod, so forms it accepts but JSON does not,
        // such as hex or inf, cannot get in. 1e400 comes back infinite and is refused by the next
        // test.
        const double value = std::strtod(text_.substr(start, at_ - start).c_str(), nullptr);
        if (!std::isfinite(value)) return Fail("a number out of range");
        out->kind = JsonValue::Number;
        out->number = value;
        return true;
    }

    // The last byte takes the low six bits, each byte before it the next six, and the lead byte
    // the rest, with high bits that tell the length. 0xe9 needs two bytes: 0xc0 | 3 is 0xc3, and
    // 0x80 | 0x29 is 0xa9.
    static void PutUtf8(unsigned code, std::string* out) {
        if (code < 0x80) {
            out->push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out->push_back(static_cast<char>(0xc0 | (code >> 6)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else if (code < 0x10000) {
            out->push_back(static_cast<char>(0xe0 | (code >> 12)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        } else {
            out->push_back(static_cast<char>(0xf0 | (code >> 18)));
            out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3f)));
            out->push_back(static_cast<char>(0x80 | (code & 0x3f)));
        }
    }

    bool Hex4(unsigned* out) {
        // Testing the length once here lets the loop read four characters without looking for the
        // end each time.
        if (at_ + 4 > text_.size()) return Fail("a \\u escape without four hex digits");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            value <<= 4;
            if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
            else return Fail("a \\u escape without four hex digits");
        }
        *out = value;
        return true;
    }

    bool StringValue(std::string* out) {
        ++at_;  // the opening quote
        out->clear();
        while (at_ < text_.size()) {
            // Unsigned, because where char is signed the bytes of a UTF-8 sequence would be
            // negative and fail the control character test below.
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return Fail("a control character inside a string");
            if (c != '\\') {
                out->push_back(static_cast<char>(c));
                continue;
            }
            // A backslash as the very last character leaves the loop and ends as a missing closing
            // quote.
            if (at_ >= text_.size()) break;
            const char e = text_[at_++];
            switch (e) {
                case '"': out->push_back('"'); break;
                case '\\': out->push_back('\\'); break;
                case '/': out->push_back('/'); break;
                case 'b': out->push_back('\b'); break;
                case 'f': out->push_back('\f'); break;
                case 'n': out->push_back('\n'); break;
                case 'r': out->push_back('\r'); break;
                case 't': out->push_back('\t'); break;
                case 'u': {
                    unsigned code;
                    if (!Hex4(&code)) return false;
                    if (code >= 0xd800 && code < 0xdc00 && text_.compare(at_, 2, "\\u") == 0) {
                        at_ += 2;
                        unsigned low;
                        if (!Hex4(&low)) return false;
                        if (low < 0xdc00 || low > 0xdfff) return Fail("a lone surrogate in a \\u escape");
                        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                    } else if (code >= 0xd800 && code < 0xe000) {
                        return Fail("a lone surrogate in a \\u escape");
                    }
                    PutUtf8(code, out);
                    break;
                }
                default: return Fail("an unknown escape in a string");
            }
        }
        return Fail("a string without its closing quote");
    }

    bool ArrayValue(JsonValue* out, int depth) {
        ++at_;
        out->kind = JsonValue::Array;
        Skip();
        if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
        while (true) {
            Skip();
            // The element is added first and filled in place. The pointer to it stays good, since
            // the nested read adds only to the element's own lists.
            out->items.emplace_back();
            if (!Value(&out->items.back(), depth + 1)) return false;
            Skip();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') return ++at_, true;
            return Fail("expected , or ] in an array");
        }
    }

    bool ObjectValue(JsonValue* out, int depth) {
        ++at_;
        // Must be set before the keys are read: Find answers null for any other kind, and a
        // repeated key would go unnoticed.
        out->kind = JsonValue::Object;
        Skip();
        if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
        while (true) {
            Skip();
            // A comma leads back here, so a } right after one is refused, as in {"a":1,}.
            if (at_ >= text_.size() || text_[at_] != '"') return Fail("expected a key in quotes");
            std::string key;
            if (!StringValue(&key)) return false;
            if (out->Find(key) != nullptr) return Fail("a key written twice");
            Skip();
            if (at_ >= text_.size() || text_[at_] != ':') return Fail("expected : after a key");
            ++at_;
            Skip();
            out->members.emplace_back(key, JsonValue());
            if (!Value(&out->members.back().second, depth + 1)) return false;
            Skip();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') return ++at_, true;
            return Fail("expected , or } in an object");
        }
    }

    const std::string& text_;
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace

// Compares the keys one by one in the order written. The pointer leads into members, so it is good
// only until that list changes or the value goes.
const JsonValue* JsonValue::Find(const std::string& key) const {
    if (kind != Object) return nullptr;
    for (const auto& member : members)
        if (member.first == key) return &member.second;
    return nullptr;
}

// *out is emptied before reading starts, so text must not be a string held inside *out. *error is
// written only on failure.
bool ParseJson(const std::string& text, JsonValue* out, std::string* error) {
    *out = JsonValue();
    return Reader(text).Document(out, error);
}

}  // namespace simhost
