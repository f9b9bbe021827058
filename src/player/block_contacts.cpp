#include "player/block_contacts.h"

int QueryBlockContacts(const Circle*, int, const BlockLine** floorLine, const BlockLine** wallLine,
                       const BlockLine** ceilingLine, const Circle*, const Circle*, double,
                       double) {
    if (floorLine) *floorLine = nullptr;
    if (wallLine) *wallLine = nullptr;
    if (ceilingLine) *ceilingLine = nullptr;
    return 0;
}

void ResolveBlockContacts(int) {}
void TouchBlocks() {}
