// vermina2-forge-images DAT_DIR [PREFIX...]: writes every picture the game loads.
#include "images/image_forge.h"

int main(int argc, char** argv) {
  std::string datDir;
  std::vector<std::string> only;
  if (!forge::ParseForgeArguments(argc, argv, &datDir, &only)) return 2;
  const forge::Stopwatch clock;
  const forge::ForgeResult result = forge::ForgeImages(datDir, only);
  return forge::ReportForgeRun("forge-images", "pictures", result, datDir, only, clock);
}
