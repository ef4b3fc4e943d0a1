/*
 * Declares a logger with one handler, attached to and taken off a stat module's buffAdded signal.
 */
#pragma once

#include "game/battle/modules/StatModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

// Naming the class is enough here, as the handler takes it by reference; the source file includes
// Buff.h to read the id.
class Buff;

/// Logs each buff added to a soldier.
class BuffLogger final : public AbstractLogger<StatModule>
{
    DECLARE_TYPE(BuffLogger, AbstractLogger<StatModule>);

public:
    bool isMandatory() const override { return true; }
    std::vector<int> masks() const override
    {
        return {LoggerClassifierMask::ANY_BUFF, LoggerClassifierMask::DEBUG_ANY_BUFF};
    }

protected:
    void BindT1Signals(StatModule& module) override;
    void UnbindT1Signals(StatModule& module) override;

private:
    void OnBuffAdded(StatModule& module, Buff& buff);
};

} // namespace Halberd
