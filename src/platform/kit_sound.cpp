// Sounds by handle. With an audio device the mixer plays them; without one
// (offscreen, or a machine with no sound) a silent model answers instead: a
// playback lasts the sound's length counted in presented frames, so offscreen
// runs give the same answers every time and never wait on an audio device.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kit_internal.h"

using kit::TheCore;

namespace {

constexpr double kLong = 1.0e9;  // a length we could not read: plays until stopped

struct Playback {
    int channel = -1;         // the mixer channel (real audio)
    uint64_t startFrame = 0;  // when it started (silent model)
    bool loop = false;
    bool inTail = false;  // looping from the loop start on
};

struct Sound {
    bool used = false;
    bool streamed = false;
    Mix_Chunk* chunk = nullptr;
    Mix_Chunk* tail = nullptr;  // the chunk from the loop start on, sharing its samples
    Mix_Music* music = nullptr;
    double seconds = kLong;
    int buffers = 1;
    int volume = 255;
    int loopStartMs = 0;
    std::vector<Playback> plays;  // oldest first
};

std::vector<Sound> Sounds(1);  // handle 0 is "no sound"
bool RealAudio = false;        // the mixer is open on a device and is heard
uint64_t SoundFrames = 0;      // presents seen since the kit started: the silent model's clock
SoundHandle CurrentMusic = 0;  // the one streamed track the mixer may be playing
int MixFreq = 44100;
int MixFrameBytes = 4;

Sound* SoundOf(SoundHandle sound) {
    if (sound <= 0 || sound >= static_cast<int>(Sounds.size())) return nullptr;
    Sound& s = Sounds[static_cast<size_t>(sound)];
    return s.used ? &s : nullptr;
}

int MixVolume(int volume) { return volume * MIX_MAX_VOLUME / 255; }

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&MixFreq, &format, &channels);
    MixFrameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(64);
    return true;
}

uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Seconds of sound in a WAVE file from its header.
bool WaveSeconds(FILE* f, double* seconds) {
    unsigned char h[12];
    if (std::fread(h, 1, 12, f) != 12 || std::memcmp(h, "RIFF", 4) != 0 ||
        std::memcmp(h + 8, "WAVE", 4) != 0) {
        return false;
    }
    uint32_t byteRate = 0;
    unsigned char c[8];
    while (std::fread(c, 1, 8, f) == 8) {
        uint32_t size = Le32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0) {
            unsigned char fmt[12];
            if (size < 12 || std::fread(fmt, 1, 12, f) != 12) return false;
            byteRate = Le32(fmt + 8);
            size -= 12;
        } else if (std::memcmp(c, "data", 4) == 0) {
            *seconds = byteRate > 0 ? static_cast<double>(size) / byteRate : kLong;
            return true;
        }
        if (std::fseek(f, static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) break;
    }
    return false;
}

// Seconds of an Ogg Vorbis track: the last page's sample position over the
// rate in the first packet. A track we cannot measure counts as long.
bool OggSeconds(FILE* f, double* seconds) {
    unsigned char head[64];
    size_t got = std::fread(head, 1, sizeof head, f);
    if (got < 28 || std::memcmp(head, "OggS", 4) != 0) return false;
    *seconds = kLong;
    size_t packet = 27 + head[26];
    if (packet + 16 > got || head[packet] != 1 || std::memcmp(head + packet + 1, "vorbis", 6) != 0)
        return true;
    uint32_t rate = Le32(head + packet + 12);
    if (rate == 0 || std::fseek(f, 0, SEEK_END) != 0) return true;
    long size = std::ftell(f);
    long from = size > 65536 ? size - 65536 : 0;
    std::vector<unsigned char> tail(static_cast<size_t>(size - from));
    if (std::fseek(f, from, SEEK_SET) != 0 ||
        std::fread(tail.data(), 1, tail.size(), f) != tail.size())
        return true;
    for (size_t i = tail.size() >= 14 ? tail.size() - 14 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int b = 7; b >= 0; --b)
                granule = (granule << 8) | tail[i + 6 + static_cast<size_t>(b)];
            *seconds = static_cast<double>(granule) / rate;
            return true;
        }
    }
    return true;
}

// The length of a sound for the silent model, read from the file's headers
// without decoding it; false if the file is missing or neither WAVE nor Ogg.
bool MeasureSilently(const char* path, double* seconds) {
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    bool ok = WaveSeconds(f, seconds);
    if (!ok) {
        std::rewind(f);
        ok = OggSeconds(f, seconds);
    }
    std::fclose(f);
    return ok;
}

SoundHandle NewSound(const Sound& s) {
    for (size_t i = 1; i < Sounds.size(); ++i) {
        if (!Sounds[i].used) {
            Sounds[i] = s;
            return static_cast<SoundHandle>(i);
        }
    }
    Sounds.push_back(s);
    return static_cast<SoundHandle>(Sounds.size() - 1);
}

SoundHandle Load(const char* path, int buffers, bool streamed) {
    Sound s;
    s.used = true;
    s.streamed = streamed;
    s.buffers = buffers > 0 ? buffers : 1;
    bool ok = path != nullptr;
    if (ok && RealAudio && streamed) {
        s.music = Mix_LoadMUS(path);
        ok = s.music != nullptr;
    } else if (ok && RealAudio) {
        s.chunk = Mix_LoadWAV(path);
        ok = s.chunk != nullptr;
    } else if (ok) {
        ok = MeasureSilently(path, &s.seconds);
    }
    if (!ok) {
        KitLog("sound load error: %s\n", path != nullptr ? path : "(no path)");
        return kBadSound;
    }
    return NewSound(s);
}

bool ChannelPlays(const Sound& s, const Playback& p) {
    if (p.channel < 0 || !Mix_Playing(p.channel)) return false;
    Mix_Chunk* c = Mix_GetChunk(p.channel);
    return c != nullptr && (c == s.chunk || c == s.tail);
}

// Whether a playback still sounds (or, looping from its loop start, is about
// to sound again).
bool Alive(const Sound& s, const Playback& p) {
    if (!RealAudio) {
        return p.loop || static_cast<double>(SoundFrames - p.startFrame) / 60.0 < s.seconds;
    }
    if (s.streamed) return false;  // the track is asked about through the mixer
    return ChannelPlays(s, p) || (p.loop && s.tail != nullptr && !p.inTail);
}

void Prune(Sound& s) {
    std::vector<Playback>& plays = s.plays;
    for (size_t i = 0; i < plays.size();) {
        if (Alive(s, plays[i])) {
            ++i;
        } else {
            plays.erase(plays.begin() + static_cast<long>(i));
        }
    }
}

void Halt(Sound& s) {
    if (RealAudio) {
        for (const Playback& p : s.plays) {
            if (ChannelPlays(s, p)) Mix_HaltChannel(p.channel);
        }
    }
    s.plays.clear();
}

void StopMusic() {
    if (CurrentMusic == 0) return;
    SoundHandle was = CurrentMusic;
    CurrentMusic = 0;
    if (RealAudio) Mix_HaltMusic();
    if (Sound* s = SoundOf(was)) s->plays.clear();
}

void MakeTail(Sound& s) {
    if (s.tail != nullptr) {
        Mix_FreeChunk(s.tail);  // shares the samples: frees only its header
        s.tail = nullptr;
    }
    if (s.chunk == nullptr || s.loopStartMs <= 0) return;
    Uint32 offset = static_cast<Uint32>(static_cast<uint64_t>(s.loopStartMs) * MixFreq / 1000) *
                    static_cast<Uint32>(MixFrameBytes);
    if (offset >= s.chunk->alen) return;
    s.tail = Mix_QuickLoad_RAW(s.chunk->abuf + offset, s.chunk->alen - offset);
    if (s.tail != nullptr) Mix_VolumeChunk(s.tail, MixVolume(s.volume));
}

void StartTrack(Sound& s, bool loop) {
    Mix_VolumeMusic(MixVolume(s.volume));
    bool fromLoopStart = loop && s.loopStartMs > 0;
    Mix_PlayMusic(s.music, fromLoopStart ? 0 : (loop ? -1 : 0));
}

}  // namespace

namespace kit {

void StartSound() {
    StopSound();
    SoundFrames = 0;
    Mix_Init(MIX_INIT_OGG);
    if (TheCore.mode == KitMode::Window) {
        RealAudio = OpenMixer();
        if (!RealAudio) KitLog("audio unavailable (%s); playing silently\n", SDL_GetError());
    }
}

void StopSound() {
    for (size_t i = 1; i < Sounds.size(); ++i) KitReleaseSound(static_cast<SoundHandle>(i));
    Sounds.assign(1, Sound{});
    CurrentMusic = 0;
    if (RealAudio) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    RealAudio = false;
}

void SoundFrame() {
    ++SoundFrames;
    if (!RealAudio) return;
    // Looping sounds with a loop start go on from there once the first pass ends.
    for (Sound& s : Sounds) {
        if (!s.used || s.tail == nullptr) continue;
        for (Playback& p : s.plays) {
            if (p.loop && !p.inTail && !ChannelPlays(s, p)) {
                p.channel = Mix_PlayChannel(-1, s.tail, -1);
                p.inTail = true;
            }
        }
    }
    Sound* track = SoundOf(CurrentMusic);
    if (track != nullptr && !track->plays.empty() && track->plays[0].loop &&
        track->loopStartMs > 0 && !Mix_PlayingMusic()) {
        Mix_PlayMusic(track->music, 0);
        Mix_SetMusicPosition(track->loopStartMs / 1000.0);
    }
}

void SaveSounds(SavedKit* saved) {
    saved->soundFrames = SoundFrames;
    saved->currentMusic = CurrentMusic;
    saved->soundCount = static_cast<int>(Sounds.size());
    for (int i = 0; i < kSavedSounds && i < saved->soundCount; ++i) {
        const Sound& s = Sounds[static_cast<size_t>(i)];
        SavedSound& out = saved->sounds[i];
        out.used = s.used;
        out.volume = s.volume;
        out.loopStartMs = s.loopStartMs;
        out.playCount = 0;
        for (const Playback& p : s.plays) {
            if (out.playCount == kSavedPlays) break;
            out.plays[out.playCount++] = SavedPlayback{p.startFrame, p.loop, p.inTail};
        }
    }
}

// Sounds loaded after the capture fall silent.
void RestoreSounds(const SavedKit& saved) {
    if (RealAudio) return;
    SoundFrames = saved.soundFrames;
    CurrentMusic = saved.currentMusic;
    for (size_t i = 0; i < Sounds.size(); ++i) {
        Sound& s = Sounds[i];
        s.plays.clear();
        const int n = static_cast<int>(i);
        if (n >= kSavedSounds || n >= saved.soundCount) continue;
        const SavedSound& in = saved.sounds[n];
        if (!s.used || !in.used) continue;
        s.volume = in.volume;
        s.loopStartMs = in.loopStartMs;
        for (int k = 0; k < in.playCount; ++k) {
            Playback p;
            p.startFrame = in.plays[k].startFrame;
            p.loop = in.plays[k].loop;
            p.inTail = in.plays[k].inTail;
            s.plays.push_back(p);
        }
    }
}

}  // namespace kit

SoundHandle KitLoadSound(const char* path, int buffers) { return Load(path, buffers, false); }

SoundHandle KitLoadStreamedSound(const char* path) { return Load(path, 1, true); }

int KitPlaySound(SoundHandle sound, int playType) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return -1;
    bool loop = playType == KitPlayLoop;
    Playback p;
    p.loop = loop;
    p.startFrame = SoundFrames;
    if (s->streamed) {
        // One track at a time: a new one replaces whatever was playing.
        StopMusic();
        CurrentMusic = sound;
        if (RealAudio) StartTrack(*s, loop);
        s->plays.assign(1, p);
        return 0;
    }
    Prune(*s);
    if (static_cast<int>(s->plays.size()) >= s->buffers) {
        // Every playback is busy: the oldest starts over.
        if (RealAudio && ChannelPlays(*s, s->plays.front()))
            Mix_HaltChannel(s->plays.front().channel);
        s->plays.erase(s->plays.begin());
    }
    if (RealAudio) {
        Mix_Chunk* first = s->chunk;
        bool loopWhole = loop && s->tail == nullptr;
        p.channel = Mix_PlayChannel(-1, first, loopWhole ? -1 : 0);
        if (p.channel < 0) return -1;
        p.inTail = loopWhole;
    }
    s->plays.push_back(p);
    return 0;
}

void KitStopSound(SoundHandle sound) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return;
    if (s->streamed) {
        if (CurrentMusic == sound) StopMusic();
        return;
    }
    Halt(*s);
}

int KitIsSoundPlaying(SoundHandle sound) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return 0;
    if (s->streamed && RealAudio) {
        if (CurrentMusic != sound || s->plays.empty()) return 0;
        bool restarting = s->plays[0].loop && s->loopStartMs > 0;
        return (Mix_PlayingMusic() || restarting) ? 1 : 0;
    }
    Prune(*s);
    return s->plays.empty() ? 0 : 1;
}

void KitSetSoundVolume(SoundHandle sound, int volume) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return;
    s->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    if (!RealAudio) return;
    if (s->chunk != nullptr) Mix_VolumeChunk(s->chunk, MixVolume(s->volume));
    if (s->tail != nullptr) Mix_VolumeChunk(s->tail, MixVolume(s->volume));
    if (s->streamed && CurrentMusic == sound) Mix_VolumeMusic(MixVolume(s->volume));
}

void KitSetLoopStart(SoundHandle sound, int milliseconds) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return;
    s->loopStartMs = milliseconds > 0 ? milliseconds : 0;
    if (RealAudio) MakeTail(*s);
}

void KitReleaseSound(SoundHandle sound) {
    Sound* s = SoundOf(sound);
    if (s == nullptr) return;
    if (s->streamed) {
        if (CurrentMusic == sound) StopMusic();
    } else {
        Halt(*s);
    }
    if (s->tail != nullptr) Mix_FreeChunk(s->tail);
    if (s->chunk != nullptr) Mix_FreeChunk(s->chunk);
    if (s->music != nullptr) Mix_FreeMusic(s->music);
    *s = Sound{};
}

void KitHoldAllSound(bool hold) {
    if (!RealAudio) return;
    if (hold) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}
