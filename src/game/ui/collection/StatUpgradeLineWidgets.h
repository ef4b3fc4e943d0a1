#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Text;
}

namespace Halberd {

/// A compact line of one statistic: its name, its value before and its value after.
class StatUpgradeLineWithoutGainWidget : public Component
{
    DECLARE_TYPE(StatUpgradeLineWithoutGainWidget, Component);

public:
    static void Describe(TypeBuilder<StatUpgradeLineWithoutGainWidget>& type);

    virtual void SetStatLine(float statBase, float statResult);
    /// Also names the line, in capitals.
    virtual void SetStatLine(float statBase, float statResult, const std::string& statNameKey);

protected:
    Handle<Text> _statBase;
    Handle<Text> _statResult;
    Handle<Text> _statName;
};

/// The same line with the gain between the two values, or with a signed bonus alone.
class StatUpgradeLineWidget : public StatUpgradeLineWithoutGainWidget
{
    DECLARE_TYPE(StatUpgradeLineWidget, StatUpgradeLineWithoutGainWidget);

public:
    static void Describe(TypeBuilder<StatUpgradeLineWidget>& type);

    void SetStatLine(float statBase, float statResult) override;
    void SetStatLine(float statBase, float statResult, const std::string& statNameKey) override;
    /// Both values are rounded, halves to the even number, before the difference is taken.
    void SetGainText(float statBase, float statResult);
    void SetBonusLine(float gearStat, const std::string& statNameKey);

private:
    Handle<Text> _statGain;
};

} // namespace Halberd
