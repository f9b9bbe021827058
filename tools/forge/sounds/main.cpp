// vermina2-forge-sounds DAT_DIR [PREFIX...]: writes every sound effect file the game loads.
#include "sounds/sound_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  std::vector<std::string> only;
  if (!forge::ParseForgeArguments(argc, argv, &datDir, &only)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeSounds(datDir, only);
  return forge::ReportForgeRun("forge-sounds", "sounds", result, datDir, only, clock);
}
