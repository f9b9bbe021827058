// How far a point is from the goal through open space: a shortest path over
// the map's cells around its solid blocks (and through the open sky above the
// map, where the goals lie), so that a search is drawn over a wall instead of
// into it.
#pragma once

#include <vector>

class DistanceField {
public:
    // From the grid as it stands now, to the cells within `radius` of the
    // goal point.
    DistanceField(double goalX, double goalY, double radius);

    // Pixels from (x, y) to the goal along open cells; a large number where
    // no open path leads.
    double At(double x, double y) const;

private:
    int columns_ = 0, rows_ = 0;
    int top_ = 0;  // the row of the field's first line (above the map)
    std::vector<double> cells_;
};
