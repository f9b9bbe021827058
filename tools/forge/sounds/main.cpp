// vermina2-forge-sounds DAT_DIR: writes every sound effect file the game loads.
#include <cstdio>

#include "sounds/sound_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  if (!forge::ParseDatDirArgument(argc, argv, &datDir)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeSounds(datDir);
  std::printf("forge-sounds: %d sounds written to %s in %.2f s%s\n", result.written, datDir.c_str(),
              clock.Seconds(), result.ok() ? "" : " (some failed)");
  return result.ok() ? 0 : 1;
}
