// Writes the game's icon at the window icon's sizes as C++ source:
//   delovar-window-icon-pixels OUTPUT.cpp
// The game's program is built with it and so does not draw its icon at start.

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "qt/pictures/picture.h"
#include "qt/pictures/window_icon.h"

namespace {

// Writes one array named kSide plus the side, holding side times side words in rows of `side`;
// main's case labels name these same arrays.
void writePixels(std::ofstream& out, int side) {
    const QImage image = delovar::qt::iconImage(side);
    out << "constexpr std::uint32_t kSide" << side << "[] = {";
    char number[16];
    for (int y = 0; y < side; ++y) {
        // Each scan line is read as 32-bit words, one per pixel, left to right.
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < side; ++x) {
            // Each pixel prints as eight hex digits, e.g. " 0xff102030,", 12 characters plus the
            // terminator, within the 16-byte buffer.
            std::snprintf(number, sizeof number, " 0x%08x,", static_cast<unsigned>(row[x]));
            out << number;
        }
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2, a failed write returns 1.
    if (argc != 2) {
        std::fputs("usage: delovar-window-icon-pixels OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "// Written by delovar-window-icon-pixels: the game's icon at the window icon's sizes.\n\n"
           "#include \"qt/pictures/window_icon.h\"\n\n"
           "namespace delovar::qt {\nnamespace {\n\n";
    // Both loops walk kWindowIconSides, so every case returns an array written here and any other
    // side falls to nullptr.
    for (const int side : delovar::qt::kWindowIconSides) writePixels(out, side);
    out << "\n}  // namespace\n\nconst std::uint32_t* windowIconPixels(int side) {\n    switch (side) {\n";
    for (const int side : delovar::qt::kWindowIconSides)
        out << "        case " << side << ":\n            return kSide" << side << ";\n";
    out << "        default:\n            return nullptr;\n    }\n}\n\n}  // namespace delovar::qt\n";
    out.close();
    // Checked after close, so the flush counts; a file that never opened fails here too.
    if (!out) {
        std::fprintf(stderr, "delovar-window-icon-pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
