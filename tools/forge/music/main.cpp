// vermina2-forge-music DAT_DIR: writes every music track the game loads.
#include <cstdio>

#include "music/music_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  if (!forge::ParseDatDirArgument(argc, argv, &datDir)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeMusic(datDir);
  std::printf("forge-music: %d tracks written to %s in %.2f s%s\n", result.written, datDir.c_str(),
              clock.Seconds(), result.ok() ? "" : " (some failed)");
  return result.ok() ? 0 : 1;
}
