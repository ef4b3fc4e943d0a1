#pragma once

namespace Halberd {

/// Whether a soldier still lives, as its health module answers it to those that see soldiers without the battle's
/// rules, such as the models and the trackers.
class ISoldierLife
{
public:
    virtual ~ISoldierLife() = default;

    virtual bool IsAlive() const = 0;
};

} // namespace Halberd
