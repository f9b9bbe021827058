// Shift-JIS story text and settings to UTF-8 and back. Code page 932, not
// plain Shift-JIS: the plain table turns the yen sign and overline at 0x5C and
// 0x7E into other characters and lacks the circled numbers and other
// extensions the scripts use.
#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/kit_internal.h"

namespace {

// The length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    return 1;
}

// Converts with `cd`, writing "?" for each character that cannot be read or
// written. `skipUtf8` says how to step over a bad input character.
std::string Convert(const char* to, const char* from, const char* text, size_t length,
                    bool skipUtf8) {
    std::string out;
    if (text == nullptr || length == 0) return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        KitLog("text conversion %s to %s is not available\n", from, to);
        return std::string(text, length);
    }
    char* in = const_cast<char*>(text);
    size_t inLeft = length;
    char buffer[1024];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (done != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // A bad or unfinished character.
        out.push_back('?');
        size_t skip = skipUtf8 ? Utf8Length(static_cast<unsigned char>(*in)) : 1;
        if (skip > inLeft) skip = inLeft;
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string KitSjisToUtf8(const char* sjis, size_t length) {
    return Convert("UTF-8", "CP932", sjis, length, false);
}

std::string KitUtf8ToSjis(const char* utf8) {
    if (utf8 == nullptr) return std::string();
    return Convert("CP932", "UTF-8", utf8, std::strlen(utf8), true);
}
