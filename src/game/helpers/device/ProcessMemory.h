#pragma once

#include <cstddef>

/// What this process takes of the device's memory, as the census and the tracking report it.
namespace Halberd::ProcessMemory {

/// Bytes of the process's pages in memory: the program, its libraries, stacks and heap, the drawing driver's too.
/// Zero where the system does not tell.
size_t ResidentBytes();

/// Bytes that the process has taken from malloc and not given back, in its arenas and in blocks mapped apart.
size_t HeapBytes();

} // namespace Halberd::ProcessMemory
