#pragma once

#include <string>

namespace Halberd {

struct SandboxSnapshot;

/// Writes a sandbox snapshot as the JSON text that SandboxSnapshotParser reads: the ten keys in their order, two spaces
/// a level, one array element a line, and floats that read back to the same value.
namespace SandboxSnapshotWritter {

std::string Write(const SandboxSnapshot& soldierSnapShot);

} // namespace SandboxSnapshotWritter

} // namespace Halberd
