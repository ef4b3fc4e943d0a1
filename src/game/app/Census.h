#pragma once

#include <string>

namespace Halberd {

/// A count of what a run holds: threads, scene objects, routines, services and the listeners of the events that outlive
/// a soft restart. Two censuses taken at the same point of two runs tell whether a restart leaves anything behind.
struct Census
{
    static Census Take();

    /// No count above the reference's.
    bool IsWithin(const Census& reference) const;

    std::string ToString() const;

    int threads = 0;
    int sceneObjects = 0;
    int routines = 0;
    /// Of the Tessel context.
    int services = 0;
    int listeners = 0;
};

} // namespace Halberd
