#pragma once
// Writes JSON text as it goes: objects, arrays, strings, numbers and
// Booleans, with the commas put in for the caller.

#include <cstdint>
#include <string>
#include <string_view>

namespace delovar::web {

class JsonWriter {
public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }
    // The name of the next value in an object.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);
    JsonWriter& number(std::int64_t n);
    JsonWriter& number(double n);
    JsonWriter& boolean(bool b);
    JsonWriter& null();

    const std::string& text() const { return text_; }

private:
    JsonWriter& open(char bracket);
    JsonWriter& close(char bracket);
    void separate();
    void quoted(std::string_view text);

    std::string text_;
    bool first_ = true;  // no value yet in the object or array open now
};

}  // namespace delovar::web
