/*
 * Drives libvorbisenc and libogg to turn float frames into Ogg pages gathered in out_. The
 * constructor emits the three header packets. Write de-interleaves frames into the analysis buffer
 * and calls Drain, which turns finished blocks into packets and full pages. Finish marks the end
 * of the stream, flushes the last partial page and returns every byte so far. If the settings were
 * refused, ok_ stays false and Write and Finish do nothing; finished_ makes Finish repeatable and
 * turns later Writes into no-ops.
 */
#include "audio/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace forge {

// Keeps the library structs out of the header; the destructor clears them only when ok_ shows they
// were all set up.
struct VorbisEncoder::State {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

namespace {

void AppendPage(Bytes& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

VorbisEncoder::VorbisEncoder(const VorbisSettings& settings)
    : state_(new State), channels_(settings.channels) {
    vorbis_info_init(&state_->info);
    if (vorbis_encode_init_vbr(&state_->info, settings.channels, settings.sampleRate,
                               settings.quality) != 0) {
        vorbis_info_clear(&state_->info);
        // The other structs were never initialised on this path, so ok_ stays false and the
        // destructor only deletes the state.
        return;
    }
    vorbis_comment_init(&state_->comment);
    for (const auto& [tag, value] : settings.comments)
        vorbis_comment_add_tag(&state_->comment, tag.c_str(), value.c_str());
    vorbis_analysis_init(&state_->dsp, &state_->info);
    vorbis_block_init(&state_->dsp, &state_->block);
    ogg_stream_init(&state_->stream, settings.serial);

    // The three header packets go on pages of their own, before any audio.
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&state_->dsp, &state_->comment, &identification, &comments,
                              &codebooks);
    ogg_stream_packetin(&state_->stream, &identification);
    ogg_stream_packetin(&state_->stream, &comments);
    ogg_stream_packetin(&state_->stream, &codebooks);
    // Flushing, rather than paging out, puts the headers on pages of their own, so the first audio
    // packet starts a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&state_->stream, &page) != 0) AppendPage(out_, page);
    ok_ = true;
}

VorbisEncoder::~VorbisEncoder() {
    if (ok_) {
        ogg_stream_clear(&state_->stream);
        vorbis_block_clear(&state_->block);
        vorbis_dsp_clear(&state_->dsp);
        vorbis_comment_clear(&state_->comment);
        vorbis_info_clear(&state_->info);
    }
    delete state_;
}

void VorbisEncoder::Write(const float* interleaved, int frames) {
    if (!ok_ || finished_) return;
    // Feed in modest blocks: libvorbis buffers whatever it is given.
    const int kChunk = 4096;
    for (int done = 0; done < frames; done += kChunk) {
        const int count = std::min(kChunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&state_->dsp, count);
        // The library wants one buffer per channel, so frame i of channel c comes from
        // (done+i)*channels+c. The size_t cast keeps that product out of int arithmetic.
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels_; ++c)
                buffer[c][i] = interleaved[static_cast<std::size_t>(done + i) * channels_ + c];
        vorbis_analysis_wrote(&state_->dsp, count);
        Drain(false);
    }
}

void VorbisEncoder::Drain(bool flush) {
    ogg_packet packet;
    ogg_page page;
    // Returns 1 while a full block is ready. Packets come out through bitrate management, which is
    // why vorbis_analysis is given no packet.
    while (vorbis_analysis_blockout(&state_->dsp, &state_->block) == 1) {
        vorbis_analysis(&state_->block, nullptr);
        vorbis_bitrate_addblock(&state_->block);
        // pageout emits only full pages; the rest waits for more packets or the final flush.
        while (vorbis_bitrate_flushpacket(&state_->dsp, &packet) != 0) {
            ogg_stream_packetin(&state_->stream, &packet);
            while (ogg_stream_pageout(&state_->stream, &page) != 0) AppendPage(out_, page);
        }
    }
    if (flush)
        while (ogg_stream_flush(&state_->stream, &page) != 0) AppendPage(out_, page);
}

Bytes VorbisEncoder::Finish() {
    if (!ok_) return {};
    if (!finished_) {
        // Writing zero frames lets the last buffered audio come out as blocks in the Drain below.
        vorbis_analysis_wrote(&state_->dsp, 0);  // end of stream
        Drain(true);
        finished_ = true;
    }
    return out_;
}

Bytes EncodeOggVorbis(const PcmClip& clip, const VorbisSettings& settings) {
    // The samples are read with the settings' channel count, so a clip with another layout or rate
    // gives empty bytes instead.
    if (clip.channels != settings.channels || clip.sampleRate != settings.sampleRate) return {};
    VorbisEncoder encoder(settings);
    if (!encoder.ok()) return {};
    encoder.Write(clip.samples.data(), clip.Frames());
    return encoder.Finish();
}

}  // namespace forge
