/*
 * Builds a 44-byte RIFF/WAVE header followed by the samples as little-endian signed 16-bit
 * integers, all in one byte vector.
 */
#include "audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace forge {

namespace {

void PutTag(Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

void PutLe(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes EncodeWav16(const PcmClip& clip) {
    const std::uint32_t channels = static_cast<std::uint32_t>(clip.channels);
    const std::uint32_t rate = static_cast<std::uint32_t>(clip.sampleRate);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    Bytes out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after the first 8 bytes: the WAVE tag (4), the fmt chunk
    // (24) and the data header (8) make 36.
    PutLe(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);  // chunk size
    PutLe(out, 1, 2);   // PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    // For stereo at 44100 Hz this is 44100*2*2 = 176400.
    PutLe(out, rate * channels * 2, 4);  // bytes per second
    PutLe(out, channels * 2, 2);         // bytes per frame
    PutLe(out, 16, 2);                   // bits per sample
    PutTag(out, "data");
    PutLe(out, dataBytes, 4);
    for (float sample : clip.samples) {
        const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        // 1.0 gives 32767 and -1.0 gives -32767; 0.5 rounds 16383.5 away from zero, to 16384.
        const long value = std::lround(clamped * 32767.0);
        // The int16 cast and the mask keep the two's-complement bits, so -32767 is written as
        // 0x8001.
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffffu, 2);
    }
    return out;
}

}  // namespace forge
