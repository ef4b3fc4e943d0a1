#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Halberd {

class Boundary;

/// A bar that shows health, heals, shields and damage as they arrive.
class HealthBarBehaviour : public Component
{
    DECLARE_TYPE(HealthBarBehaviour, Component);

public:
    /// Set while the AI world is paused: the layers still take new values, but nothing animates.
    bool isPaused = false;

    /// Takes its own rectangle, size and place again.
    virtual void Refresh() = 0;
    virtual void Init(float hpMax, float startHp, std::vector<Boundary> boundaries) = 0;
    virtual void Heal(float value) = 0;
    virtual void Shield(float value) = 0;
    virtual void ClearShield() = 0;
    virtual void Damage(float value) = 0;
    virtual void UpdateScaling() = 0;
};

} // namespace Halberd
