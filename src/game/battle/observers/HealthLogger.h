#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

/// Records every change of a soldier's hit points that someone caused, and every kill.
class HealthLogger final : public AbstractLogger<HealthModule>
{
    DECLARE_TYPE(HealthLogger, AbstractLogger<HealthModule>);

public:
    /// Adds a record of the health left and the kind of damage to each change.
    bool IS_DEBUG_LOGGER_ENABLED = false;

    bool isMandatory() const override { return true; }
    std::vector<int> masks() const override;

protected:
    void BindT1Signals(HealthModule& module) override;
    void UnbindT1Signals(HealthModule& module) override;

private:
    void OnHealthChanged(HealthModule& module);
    void OnKilled(HealthModule& module);
};

} // namespace Halberd
