#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Vantor {

/// Marks a described field or property that the server's answers fill: `.Mark(SyncedField())`.
struct SyncedField
{
};

/// Marks a described field that goes into the local save.
struct StoredField
{
};

/// Gives a storage's class its data id, which is otherwise the class's name. Subclasses do not inherit it.
struct DataBinding
{
    std::string dataId;
};

} // namespace Vantor
