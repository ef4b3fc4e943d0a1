/*
 * Declares a logger with one handler for the targetAgentChanged signal and one mask for its
 * records.
 */
#pragma once

#include "game/battle/modules/TargetModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

/// Records each target that a soldier takes.
class TargetLogger final : public AbstractLogger<TargetModule>
{
    DECLARE_TYPE(TargetLogger, AbstractLogger<TargetModule>);

public:
    // Optional, like the order logger, while the buff, health, status and soldier configuration
    // loggers are mandatory.
    bool isMandatory() const override { return false; }
    std::vector<int> masks() const override { return {LoggerClassifierMask::TARGET}; }

protected:
    void BindT1Signals(TargetModule& module) override;
    void UnbindT1Signals(TargetModule& module) override;

private:
    void OnTargetChanged(TargetModule& module);
};

} // namespace Halberd
