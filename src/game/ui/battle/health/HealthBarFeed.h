#pragma once

#include "base/Namespaces.h"
#include "base/object/Handle.h"
#include "base/types/Type.h"

namespace Halberd {

class HealthBarBehaviour;
class HealthModule;
class Shield;
class ShieldModule;

/// Pushes an agent's health and shield changes into a health bar, for as long as it is bound.
class HealthBarFeed final : public Object
{
    DECLARE_TYPE(HealthBarFeed, Object);

public:
    /// Unbinds from any modules bound before. The shield module may be missing.
    void Bind(HealthModule& health, ShieldModule* shields, HealthBarBehaviour& bar);
    void Unbind();

private:
    void OnHealthChanged(HealthModule& module);
    void OnShieldAdded(ShieldModule& module, Shield& shield);
    void OnShieldChanged(ShieldModule& module, float delta);
    void OnShieldBroken(ShieldModule& module, float delta);
    void OnShieldRemoved(ShieldModule& module, Shield& shield);

    Handle<HealthModule> _healthModule;
    Handle<ShieldModule> _shieldModule;
    Handle<HealthBarBehaviour> _bar;
};

} // namespace Halberd
