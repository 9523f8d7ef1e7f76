#include "game/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace delovar {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<std::string> convert(std::string_view text, const char* to, const char* from) {
    // Both encodings write ASCII as ASCII: such a text needs no converter,
    // whose module and cache iconv would otherwise load into memory at the
    // start's name question, even for an empty or a Latin name.
    if (isAscii(text)) return std::string(text);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
    std::vector<char> out(in.size() * 4 + 4);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv counts characters it replaced instead of refusing: only an exact
    // conversion with nothing left over is taken.
    if (done != 0 || inLeft != 0) return std::nullopt;
    return std::string(out.data(), out.size() - outLeft);
}

}  // namespace

std::optional<std::string> toCp1251(std::string_view utf8) { return convert(utf8, "CP1251", "UTF-8"); }

std::optional<std::string> fromCp1251(std::string_view cp1251) { return convert(cp1251, "UTF-8", "CP1251"); }

}  // namespace delovar
