#pragma once

#include "engine/scene/Component.h"
#include "game/data/stats/StatType.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class SoldierProgression;
class SoldiersConfigModel;
class StatUpgradeLineWithoutGainWidget;
struct Stat;

/// One statistic of the info sheet. Any of its parts may be left out of the layout.
class StatWidget final : public Component
{
    DECLARE_TYPE(StatWidget, Component);

public:
    static void Describe(TypeBuilder<StatWidget>& type);

    /// Title and description are keys, shown in capitals; without an icon the layout's stays.
    void Initialize(Ref<Sprite> icon, const std::string& titleKey, const std::string& descriptionKey,
                    const std::string& value);
    void UpdateStat(const std::string& value);
    bool IsInitialized() const { return _isInitialized; }

private:
    Handle<Image> _statIcon;
    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Text> _value;
    bool _isInitialized = false;
};

/// One statistic before and after an upgrade: the old value, the gain and the new value.
class UpgradeStatWidget final : public Component
{
    DECLARE_TYPE(UpgradeStatWidget, Component);

public:
    static void Describe(TypeBuilder<UpgradeStatWidget>& type);

    void Initialize(Ref<Sprite> icon, const std::string& titleKey, const std::string& oldValue,
                    const std::string& gainValue, const std::string& newValue);
    void UpdateStat(const std::string& oldValue, const std::string& gainValue, const std::string& newValue);
    bool IsInitialized() const { return _isInitialized; }

private:
    Handle<Image> _statIcon;
    Handle<Text> _title;
    Handle<Text> _oldValue;
    Handle<Text> _gainValue;
    Handle<Text> _newValue;
    bool _isInitialized = false;
};

/// The before-and-after panel of the rank-up, training and grade-up popups: five statistics and the power.
class StatsChangeWidget final : public Component
{
    DECLARE_TYPE(StatsChangeWidget, Component);

public:
    static void Describe(TypeBuilder<StatsChangeWidget>& type);

    void PopulateStatsChange(const SoldiersConfigModel& soldiersModel, const SoldierProgression& baseSoldierProgression,
                             const SoldierProgression& resultSoldierProgression, const Stat& baseStat,
                             const Stat& resultStat);

    /// A statistic without a description keeps its title empty until one comes; its values show all the same.
    static void SetWidgetStat(UpgradeStatWidget* statWidget, const SoldiersConfigModel& soldiersModel, StatType stat,
                              int oldValue, int newValue);

private:
    Handle<UpgradeStatWidget> _weaponDamage;
    Handle<UpgradeStatWidget> _abilityPower;
    Handle<UpgradeStatWidget> _health;
    Handle<UpgradeStatWidget> _armor;
    Handle<UpgradeStatWidget> _resistance;
    Handle<StatUpgradeLineWithoutGainWidget> _statLinePower;
};

} // namespace Halberd
