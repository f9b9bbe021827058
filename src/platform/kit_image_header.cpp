// A picture's size from the first bytes of its file, so that loading can hand
// out handles and frame rectangles at once and leave the decoding to the
// first draw.
#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"

namespace {

uint32_t Be32(const unsigned char* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The signature, then the header chunk with the width and height.
bool PngSize(FILE* f, int* w, int* h) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char b[24];
    if (std::fread(b, 1, sizeof b, f) != sizeof b || std::memcmp(b, kSignature, 8) != 0 ||
        std::memcmp(b + 12, "IHDR", 4) != 0) {
        return false;
    }
    const uint32_t pw = Be32(b + 16), ph = Be32(b + 20);
    if (pw == 0 || ph == 0 || pw > 0x7FFF || ph > 0x7FFF) return false;
    *w = static_cast<int>(pw);
    *h = static_cast<int>(ph);
    return true;
}

// The segments up to the first start-of-frame, which holds the size.
bool JpegSize(FILE* f, int* w, int* h) {
    if (std::fgetc(f) != 0xFF || std::fgetc(f) != 0xD8) return false;
    for (;;) {
        int c = std::fgetc(f);
        if (c != 0xFF) return false;
        while (c == 0xFF) c = std::fgetc(f);  // fill bytes
        if (c == EOF || c == 0xD9 || c == 0xDA) return false;
        if (c == 0x01 || (c >= 0xD0 && c <= 0xD7)) continue;  // markers without a length
        unsigned char len[2];
        if (std::fread(len, 1, 2, f) != 2) return false;
        const int length = (len[0] << 8) | len[1];
        if (length < 2) return false;
        const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
        if (frame) {
            unsigned char b[5];
            if (length < 7 || std::fread(b, 1, 5, f) != 5) return false;
            *h = (b[1] << 8) | b[2];
            *w = (b[3] << 8) | b[4];
            return *w > 0 && *h > 0;
        }
        if (std::fseek(f, length - 2, SEEK_CUR) != 0) return false;
    }
}

}  // namespace

namespace kit {

bool ReadImageSize(const char* path, int* w, int* h) {
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    bool ok = PngSize(f, w, h);
    if (!ok) {
        std::rewind(f);
        ok = JpegSize(f, w, h);
    }
    std::fclose(f);
    return ok;
}

}  // namespace kit
