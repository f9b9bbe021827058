// The fixed pools of live records (particles, emitters, sparks, items) hand
// out their first record that is not in use.
#pragma once

#include <cstddef>

// The index of the first record of POOL whose `active` is 0, or -1 when every
// one is in use.
template <typename Record, std::size_t N>
int FirstFreeSlot(const Record (&pool)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (pool[i].active == 0) return static_cast<int>(i);
    }
    return -1;
}

// The same record, or nullptr when every one is in use.
template <typename Record, std::size_t N>
Record* FirstFreeRecord(Record (&pool)[N]) {
    const int i = FirstFreeSlot(pool);
    return i < 0 ? nullptr : &pool[i];
}
