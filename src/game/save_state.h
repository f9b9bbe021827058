// The save state: every mutable record and table of the game, and the kit's
// random generator, frame counter, draw state, injected input and silent
// sound model, copied into one buffer and back.
//
//   std::vector<unsigned char> state(SaveStateBytes());  // once
//   CaptureState(state.data());   // at the frame to come back to
//   ...                           // run on
//   RestoreState(state.data());   // and the next frame runs as it did then
//
// Both calls are plain copies (about 12.5 MB, most of it the block grid) and
// allocate nothing; SaveStateBytes() is fixed for a build. A buffer is only
// meaningful to the process that captured it: images and sounds loaded since
// stay loaded (their handles stay valid), and the log, the draw log and the
// window are not part of it.
#pragma once

#include <cstddef>
#include <type_traits>

std::size_t SaveStateBytes();
void CaptureState(void* buffer);
void RestoreState(const void* buffer);

// Puts every registered record back to what it held when the program started,
// so a game started again in the same process begins exactly as the first did
// (the kit starts afresh in KitInit).
void ResetToStartState();

// Each file that owns mutable records lists them once, beside their
// definitions, with one file-scope SavedState:
//   static const SavedState Saved(ThePlayer, SomeTable);
void AddToSaveState(void* object, std::size_t bytes);

class SavedState {
public:
    template <typename... Objects>
    explicit SavedState(Objects&... objects) {
        (Add(objects), ...);
    }

private:
    template <typename Object>
    static void Add(Object& object) {
        static_assert(std::is_trivially_copyable_v<Object>, "a saved record is plain data");
        AddToSaveState(&object, sizeof object);
    }
};
