#pragma once

#include <string_view>

namespace Halberd {

struct SandboxSnapshot;

/// Reads the text that SandboxSnapshotWritter writes.
namespace SandboxSnapshotParser {

/// The default snapshot, the arena "Warehouse" and the template "Template_Sandbox" with no soldier.
SandboxSnapshot DefaultSnapshot();

/// Keys are matched exactly, then in any case; unknown ones are ignored and missing ones stay empty. Text that is
/// not JSON, a value of the wrong type, a position that is not finite and lists of different lengths all give the
/// default snapshot.
SandboxSnapshot Parse(std::string_view json);

} // namespace SandboxSnapshotParser

} // namespace Halberd
