#pragma once

namespace Halberd {

/// A range of hit points, and the value that health bars use within it.
struct Boundary
{
    int min = 0;
    int max = 0;
    int value = 0;
};

} // namespace Halberd
