/*
 * Builds JSON by appending to one string. first_ tells whether the next item in the open container
 * needs a leading comma. Each value and each opening bracket calls separate first; key leaves
 * first_ set so that its value takes no comma, and close clears it so the next sibling gets one.
 * The caller must balance begin and end calls and write a key before each value in an object,
 * since nothing here checks the nesting.
 */
#include "web/engine/json_writer.h"

#include <cstdio>

namespace delovar::web {

void JsonWriter::separate() {
    if (!first_) text_ += ',';
    first_ = false;
}

// The bracket itself may take a comma as an element of its parent, but its first element must not.
JsonWriter& JsonWriter::open(char bracket) {
    separate();
    text_ += bracket;
    first_ = true;
    return *this;
}

JsonWriter& JsonWriter::close(char bracket) {
    text_ += bracket;
    first_ = false;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    quoted(name);
    text_ += ':';
    first_ = true;  // the value that follows takes no comma
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    separate();
    quoted(text);
    return *this;
}

JsonWriter& JsonWriter::number(std::int64_t n) {
    separate();
    text_ += std::to_string(n);
    return *this;
}

JsonWriter& JsonWriter::number(double n) {
    separate();
    char buffer[32];
    // Seventeen significant digits let a double read back as the same value, so 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", n);
    text_ += buffer;
    return *this;
}

JsonWriter& JsonWriter::boolean(bool b) {
    separate();
    text_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    text_ += "null";
    return *this;
}

// UTF-8 passes as it is; quotes, backslashes and control characters are escaped.
void JsonWriter::quoted(std::string_view text) {
    text_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    text_ += escape;
                } else {
                    text_ += c;
                }
        }
    }
    text_ += '"';
}

}  // namespace delovar::web
