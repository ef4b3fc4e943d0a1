#pragma once

#include "game/battle/modules/FxModules.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

// The nodes that show an ability's area on the ground (a disc, a cone, a rectangle) or an air-support pass, by handing
// its geometry to an area effect. Directions on the ground are taken over x and z.

namespace Halberd {

/// "Art/Fx/Play/Play Circle Area Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2: the radius;
/// 3, optional: the lifetime; 4, optional: where the disc stands, under each soldier otherwise.
class PlayCircleAreaFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayCircleAreaFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    void PlayCircleAreaFx(Quillon::Agent& target, const std::string& path, float radius, float lifetime,
                          std::optional<Vector3> position);
};

/// "Art/Fx/Play/Play Cone Area Effect". Parameter 0: the effect's path; 1: the point aimed at, an agent or a point;
/// 2: the radius; 3: the angle; 4, optional: the lifetime; 5, optional: the apex, an agent, a set (a cone from each)
/// or a point, the running agent otherwise.
class PlayConeAreaFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayConeAreaFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

private:
    struct Cone
    {
        std::string path;
        Vector3 targetPoint;
        float radius = 0;
        float angle = 0;
        float lifetime = -1;
    };

    void PlayConeAreaFx(Quillon::Agent& player, const Cone& cone, Vector3 apex);
};

/// "Art/Fx/Play/Play Rectangular Area Effect". Parameter 0: the effect's path; 1: the soldier or the set; 2: the
/// offset of the rectangle's start from each soldier; 3: its width; 4: its length; 5: the point it heads for, an agent
/// or a point; 6, optional: true when centred on its start; 7, optional: the lifetime.
class PlayRectangularAreaFxActionNode : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayRectangularAreaFxActionNode, AbstractGenericActionNode);

protected:
    void Terminate() override { Stop(); }
    void Interrupt() override { Stop(); }
    void Start() override;
    bool Complete() override;

    /// From the rectangle's start, the soldier's position moved by the offset, towards the point of parameter 5.
    virtual Vector2 GetAreaDirection(const Quillon::Agent& target, Vector3 offset);

    Vector3 DirectionPoint();

private:
    struct Rectangle
    {
        std::string path;
        Vector3 offset;
        float width = 0;
        float length = 0;
        bool centred = false;
        float lifetime = -1;
    };

    Rectangle GetParameters();
    void PlayRectangularAreaFx(Quillon::Agent& target, const Rectangle& area, Vector2 direction);
    void Stop();
};

/// "Art/Fx/Specific Fx Node/Play Air Support Area Effect": as the rectangle, whose direction keeps the distance to the
/// point.
class PlayAirSupportAreaFxActionNode final : public PlayRectangularAreaFxActionNode
{
    DECLARE_TYPE(PlayAirSupportAreaFxActionNode, PlayRectangularAreaFxActionNode);

protected:
    Vector2 GetAreaDirection(const Quillon::Agent& target, Vector3 offset) override;
};

/// "Art/Fx/Specific Fx Node/Play Air Support Effect". Parameter 0: the effect's path; 1: the soldier that plays it;
/// 2: the offset of the pass's start from that soldier; 3: the point it heads for; 4: the lifetime.
class PlayAirSupportFxActionNode final : public AbstractGenericActionNode<AbilityFxModule>
{
    DECLARE_TYPE(PlayAirSupportFxActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;

    /// On the ground, from the pass's start to the point.
    virtual Vector3 GetDirection(const Quillon::Agent& agent, Vector3 offset);
};

} // namespace Halberd
