/*
 * Maps each stage index to its record, with the spare entry at index 8.
 */
#include "stages/stages.h"

const StageRecord* const StageTable[kStageTableSize] = {
    &Stage0, &Stage1, &Stage2, &Stage3, &Stage4, &Stage5, &Stage6, &Stage7, &SpareStage,
};
