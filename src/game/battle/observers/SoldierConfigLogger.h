#pragma once

#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

/// Records once which soldier each soldier agent is, when its configuration reaches its blackboard.
class SoldierConfigLogger final : public AbstractLogger<Quillon::BlackboardModule>
{
    DECLARE_TYPE(SoldierConfigLogger, AbstractLogger<Quillon::BlackboardModule>);

public:
    bool isMandatory() const override { return true; }
    std::vector<int> masks() const override { return {LoggerClassifierMask::SOLDIER_CONFIG}; }

protected:
    /// Only agents of the soldiers' job.
    void BindAgent(Quillon::Agent& agent) override;
    void BindT1Signals(Quillon::BlackboardModule& module) override;
    void UnbindT1Signals(Quillon::BlackboardModule& module) override;

private:
    void OnChanged(Quillon::BlackboardModule& module, const std::string& key);
};

} // namespace Halberd
