/*
 * Keeps save states as patches against a base captured at construction. Capture compares the
 * current state with base_ in 64-byte blocks and keeps only the blocks that differ. Restore copies
 * the base back into the blocks the previous restore patched in live_, applies the new patch, and
 * loads live_ into the game. Release empties a patch and puts its id back for Capture to reuse.
 */
#include "state_store.h"

#include <algorithm>
#include <cstring>

#include "game/save_state.h"

namespace {

// Compared and kept in blocks of this many bytes.
constexpr std::size_t kBlock = 64;

}  // namespace

StateStore::StateStore()
    : base_(SaveStateBytes()), live_(SaveStateBytes()), capture_(SaveStateBytes()) {
    CaptureState(base_.data());
    live_ = base_;
}

StateStore::Id StateStore::Capture() {
    CaptureState(capture_.data());
    Patch patch;
    const std::size_t size = capture_.size();
    for (std::size_t at = 0; at < size; at += kBlock) {
        // The last block may be short: with 1000 bytes, the block at 960 holds 40.
        const std::size_t n = std::min(kBlock, size - at);
        if (std::memcmp(&capture_[at], &base_[at], n) == 0) continue;
        patch.blocks.push_back(static_cast<uint32_t>(at / kBlock));
        patch.bytes.insert(patch.bytes.end(), &capture_[at], &capture_[at] + n);
    }
    // Counts patch bytes plus 4 bytes per block index; Release subtracts the same amount.
    kept_ += patch.bytes.size() + patch.blocks.size() * sizeof(uint32_t);
    Id id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
        patches_[id] = std::move(patch);
    } else {
        id = static_cast<Id>(patches_.size());
        patches_.push_back(std::move(patch));
    }
    return id;
}

void StateStore::Restore(Id id) {
    const std::size_t size = live_.size();
    // Only the blocks patched last time differ from the base, so resetting them returns live_ to
    // the base without copying the whole buffer.
    for (uint32_t block : applied_) {
        const std::size_t at = block * kBlock;
        std::memcpy(&live_[at], &base_[at], std::min(kBlock, size - at));
    }
    const Patch& patch = patches_[id];
    const uint8_t* bytes = patch.bytes.data();
    for (uint32_t block : patch.blocks) {
        const std::size_t at = block * kBlock, n = std::min(kBlock, size - at);
        // The patch bytes are stored block after block, in the same order as blocks.
        std::memcpy(&live_[at], bytes, n);
        bytes += n;
    }
    applied_ = patch.blocks;
    RestoreState(live_.data());
}

void StateStore::Release(Id id) {
    Patch& patch = patches_[id];
    kept_ -= patch.bytes.size() + patch.blocks.size() * sizeof(uint32_t);
    patch = Patch{};
    free_.push_back(id);
}
