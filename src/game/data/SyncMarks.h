#pragma once

#include "base/Namespaces.h"

#include <string>

namespace Halberd {

/// Marks a described member that ObjectSynchronizer fills from the server's answers. As a mark of the class, it
/// stands for every described member of that class and of its subclasses.
struct SyncProperty
{
    /// For a list that keeps the length of the answer's: what cannot be converted leaves a blank at the end.
    bool isArray = false;
};

/// Marks a model that can be pulled from the server.
struct SyncModel
{
    /// The model's segment of the path.
    std::string name;

    /// The described member that holds the model's identifier.
    std::string identifier = "id";
};

} // namespace Halberd
