// The eight stage records, one file each, and the spare entry 8 of the stage
// table.
#pragma once

#include "game/stage_record.h"

extern const StageRecord Stage0, Stage1, Stage2, Stage3, Stage4, Stage5, Stage6, Stage7;
extern const StageRecord SpareStage;
