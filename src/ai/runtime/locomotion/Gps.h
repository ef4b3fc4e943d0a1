#pragma once

#include "base/types/Type.h"

namespace Quillon {

/// Names the navigation support that an agent takes when it starts.
struct NavMeshSelector
{
    std::string pathName;
    bool customName = false;
    bool enable = false;

    static void Describe(TypeBuilder<NavMeshSelector>& type);
};

/// An agent's navigation settings, shared by its scene component and its navigation module.
class Gps final : public Object
{
    DECLARE_TYPE(Gps, Object);

public:
    NavMeshSelector startNavmesh;
    bool deepSync = false;
    bool autoCorrect = true;

    static void Describe(TypeBuilder<Gps>& type);
};

} // namespace Quillon
