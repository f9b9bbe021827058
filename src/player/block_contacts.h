// Circles against block lines: the one collision query, the heroine's
// response in each movement mode, and the blocks her body box triggers.
#pragma once

#include "game/geometry.h"
#include "stage/block_map.h"

// The first floor, wall and ceiling line that the circles touch (nullptr for
// none). `floorCircles` are tested for floors, `head` for ceilings, `body` for
// floors too; any may be nullptr. Returns 1 if any contact was found.
int QueryBlockContacts(const Circle* floorCircles, int count, const BlockLine** floorLine,
                       const BlockLine** wallLine, const BlockLine** ceilingLine,
                       const Circle* head, const Circle* body, double x, double y);
// MODE is the heroine's MovementMode, which chooses the dispatch row.
void ResolveBlockContacts(int mode);
void TouchBlocks();
