#pragma once

#include "base/Namespaces.h"
#include "base/object/Global.h"
#include "engine/render/materials/Material.h"

namespace Halberd {

/// A private copy of `source`, whose name ends in the number of copies made before it for the same class of owner.
template <class Owner>
Ref<Material> NumberedMaterialCopy(const Material& source)
{
    struct Counter
    {
        int next = 0;
    };

    Ref<Material> copy = source.Copy();
    copy->name = source.name + "_" + std::to_string(Global<Counter>().next++);
    return copy;
}

} // namespace Halberd
