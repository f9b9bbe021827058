// Many save states of one run kept small: each is stored as the blocks of
// bytes where it differs from a base state (most of a save state, the block
// grid above all, never changes during a search).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class StateStore {
public:
    using Id = int;

    // The game as it is now becomes the base.
    StateStore();

    // Keeps the game as it is now; returns its id.
    Id Capture();
    // Puts the game back as it was at `id`'s capture.
    void Restore(Id id);
    // Forgets a state that no search node needs any more.
    void Release(Id id);

    std::size_t BytesKept() const { return kept_; }

private:
    struct Patch {
        std::vector<uint32_t> blocks;  // indexes of the differing blocks
        std::vector<uint8_t> bytes;    // their contents, block after block
    };

    std::vector<uint8_t> base_;
    std::vector<uint8_t> live_;      // base_ with `applied_` patched in, for restores
    std::vector<uint8_t> capture_;   // where a capture is taken before its diff
    std::vector<uint32_t> applied_;  // blocks of live_ that differ from base_
    std::vector<Patch> patches_;
    std::vector<Id> free_;
    std::size_t kept_ = 0;
};
