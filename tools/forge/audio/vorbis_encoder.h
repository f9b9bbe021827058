// Ogg Vorbis encoding for the music tracks. The score renderer hands it float
// samples; a fixed stream serial keeps the output identical from build to
// build.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "audio/pcm.h"
#include "forge_files.h"

namespace forge {

struct VorbisSettings {
    int sampleRate = kSampleRate;
    int channels = 2;
    float quality = 0.4f;                                       // libvorbisenc VBR quality, -0.1..1
    int serial = 1;                                             // Ogg stream serial number
    std::vector<std::pair<std::string, std::string>> comments;  // tag, value
};

// Streams interleaved float frames into an Ogg Vorbis file in memory.
class VorbisEncoder {
public:
    explicit VorbisEncoder(const VorbisSettings& settings);
    ~VorbisEncoder();
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // False when the settings were refused (then Write and Finish do nothing).
    bool ok() const { return ok_; }
    // FRAMES frames of interleaved samples (channels per frame).
    void Write(const float* interleaved, int frames);
    // Ends the stream and returns the whole file.
    Bytes Finish();

private:
    struct State;
    void Drain(bool flush);

    State* state_;
    int channels_;
    bool ok_ = false;
    bool finished_ = false;
    Bytes out_;
};

// One-shot form: the whole clip in, the whole file out (empty on failure).
Bytes EncodeOggVorbis(const PcmClip& clip, const VorbisSettings& settings);

}  // namespace forge
