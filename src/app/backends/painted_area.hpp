#pragma once

namespace backends {

// What one frame drawn as the changes since the last one painted, in target pixels.
struct PaintedArea {
    long pixels = 0;         // repainted (0: nothing drawn)
    long coveredPixels = 0;  // covered by the pictures and lines drawn, each counted
    int entries = 0;         // pictures and lines drawn
    int rectangles = 0;      // parts drawn again; 1 for the whole target
};

}  // namespace backends
