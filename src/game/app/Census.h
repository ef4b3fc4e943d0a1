#pragma once

#include <string>

namespace Halberd {

/// A count of what a run holds: threads, objects, scene objects, routines, timers, services, callbacks and the
/// listeners of the events that outlive a soft restart, and the memory it takes. Two censuses taken at the same point
/// of two runs tell whether a restart or a battle leaves anything behind.
struct Census
{
    static Census Take();

    /// No count more than `percent` above the reference's, rounded down: a small count such as that of the threads
    /// must stay where it was, while a large one such as that of the objects may shift with what pools and caches
    /// happen to hold. Memory is not counted.
    bool IsWithin(const Census& reference, float percent = 0) const;
    /// Neither the resident memory nor the heap more than `percent` above the reference's.
    bool IsMemoryWithin(const Census& reference, float percent) const;

    std::string ToString() const;

    int threads = 0;
    /// Every living Object, scene objects among them.
    int objects = 0;
    int sceneObjects = 0;
    int routines = 0;
    /// Of the AI's worlds and of the Tessel contexts, running or not.
    int timers = 0;
    /// Of the Tessel context.
    int services = 0;
    /// Every delegate that is kept somewhere: the listeners of signals and events, systems of the frame, handlers.
    int callbacks = 0;
    int listeners = 0;

    /// Bytes of the process's pages in memory: the program, its libraries, stacks and heap, the drawing driver's too.
    size_t residentBytes = 0;
    /// Bytes that the process has taken from malloc and not given back.
    size_t heapBytes = 0;
};

} // namespace Halberd
