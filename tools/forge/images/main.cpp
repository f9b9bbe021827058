// vermina2-forge-images DAT_DIR: writes every picture the game loads.
#include <cstdio>

#include "images/image_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  if (!forge::ParseDatDirArgument(argc, argv, &datDir)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeImages(datDir);
  std::printf("forge-images: %d pictures written to %s in %.2f s%s\n", result.written, datDir.c_str(),
              clock.Seconds(), result.ok() ? "" : " (some failed)");
  return result.ok() ? 0 : 1;
}
