#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

class MotionGroup;

/// One animated line of the list of statistics gained that the soldier screen plays after an upgrade.
class SoldierUpgradeMotionStatWidget final : public Component
{
    DECLARE_TYPE(SoldierUpgradeMotionStatWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierUpgradeMotionStatWidget>& type);

    /// Once; `action` runs each time the line has played forward to its end.
    void Init(Action action);
    /// Shows the line and plays it from the start.
    void SetMotionStat(const std::string& nameKey, const std::string& value);

private:
    Handle<Text> _statName;
    Handle<Text> _statValue;
    Handle<Image> _halo;
    Handle<MotionGroup> _motion;
};

} // namespace Halberd
