#pragma once

#include "base/object/Handle.h"
#include "game/data/grids/GridConfig.h"

namespace Engine {
class Canvas;
class SceneObject;
} // namespace Engine

namespace Quillon {
class Agent;
class Environment;
class SmartObject;
} // namespace Quillon

namespace Halberd {

/// A spot to which the player may drag a soldier.
class IBattleCoverPoint
{
public:
    virtual ~IBattleCoverPoint() = default;

    virtual bool IsLocked() const = 0;
    virtual bool IsSelected() const = 0;
    virtual bool CanBeSelected() const = 0;
    virtual const Ref<Quillon::SmartObject>& SoldierSpot() const = 0;
    virtual void SetSoldierSpot(Ref<Quillon::SmartObject> spot) = 0;

    /// The key under which the controls find the spot that the finger was released over.
    virtual Engine::SceneObject& CoverSceneObject() = 0;
    virtual void SetAgents(Quillon::Environment& environment, Quillon::Agent& selectedAgent,
                           Engine::Canvas* soldiersCanvas) = 0;
    virtual void SetBonusData(const BonusConfig& bonus, std::string bonusText) = 0;
    virtual void SetSelected(bool isSelected) = 0;

    /// For good.
    virtual void ToggleLocked() = 0;
};

} // namespace Halberd
