// vermina2-forge-music DAT_DIR [PREFIX...]: writes every music track the game loads.
#include "music/music_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  std::vector<std::string> only;
  if (!forge::ParseForgeArguments(argc, argv, &datDir, &only)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeMusic(datDir, only);
  return forge::ReportForgeRun("forge-music", "tracks", result, datDir, only, clock);
}
