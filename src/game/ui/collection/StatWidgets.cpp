/*
 * Fills stat rows with icon, title and values, and compares a soldier's stats before and after an
 * upgrade. PopulateStatsChange pairs five row widgets with a stat type and two values, rounds the
 * values and hands each row to SetWidgetStat, which formats the texts and sets the title when it
 * finds a description. The power goes to a line widget of its own. Optional parts of a layout are
 * reached through two small helpers that skip what is absent.
 */
#include "game/ui/collection/StatWidgets.h"

#include "base/text/Numbers.h"
#include "engine/render/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"

namespace Halberd {

namespace {

// A null text is skipped, which is what lets the fields not marked Required in Describe be left
// out of a layout.
void SetText(Text* text, ReadableText value)
{
    if (text) {
        text->SetText(std::move(value));
    }
}

// A null icon leaves the image untouched; SetWidgetStat relies on this, as it passes nullptr for
// the icon.
void SetIcon(Image* image, Ref<Sprite> icon)
{
    if (image && icon) {
        image->SetSprite(std::move(icon));
    }
}

} // namespace

void StatWidget::Describe(TypeBuilder<StatWidget>& type)
{
    type.Field("statIcon", &Self::_statIcon);
    type.Field("title", &Self::_title);
    type.Field("description", &Self::_description);
    type.Field("value", &Self::_value);
}

void StatWidget::Initialize(Ref<Sprite> icon, const std::string& titleKey, const std::string& descriptionKey,
                            const std::string& value)
{
    SetIcon(_statIcon.Get(), std::move(icon));
    SetText(_title.Get(), Localization::GetReadable(titleKey, true));
    SetText(_description.Get(), Localization::GetReadable(descriptionKey, true));
    SetText(_value.Get(), value);
    // Set here alone: UpdateStat changes the value but doesn't make the widget count as
    // initialized.
    _isInitialized = true;
}

void StatWidget::UpdateStat(const std::string& value)
{
    SetText(_value.Get(), value);
}

void UpgradeStatWidget::Describe(TypeBuilder<UpgradeStatWidget>& type)
{
    type.Field("statIcon", &Self::_statIcon);
    type.Field("title", &Self::_title);
    type.Field("oldValue", &Self::_oldValue);
    type.Field("gainValue", &Self::_gainValue);
    type.Field("newValue", &Self::_newValue);
}

void UpgradeStatWidget::Initialize(Ref<Sprite> icon, const std::string& titleKey, const std::string& oldValue,
                                   const std::string& gainValue, const std::string& newValue)
{
    SetIcon(_statIcon.Get(), std::move(icon));
    SetText(_title.Get(), Localization::GetReadable(titleKey, true));
    // Sharing UpdateStat keeps the first fill and later refreshes writing the three values in the
    // same way.
    UpdateStat(oldValue, gainValue, newValue);
    _isInitialized = true;
}

void UpgradeStatWidget::UpdateStat(const std::string& oldValue, const std::string& gainValue,
                                   const std::string& newValue)
{
    SetText(_oldValue.Get(), oldValue);
    SetText(_gainValue.Get(), gainValue);
    SetText(_newValue.Get(), newValue);
}

void StatsChangeWidget::Describe(TypeBuilder<StatsChangeWidget>& type)
{
    type.Field("weaponDamage", &Self::_weaponDamage);
    type.Field("abilityPower", &Self::_abilityPower);
    type.Field("health", &Self::_health);
    type.Field("armor", &Self::_armor);
    type.Field("resistance", &Self::_resistance);
    type.Field("statLinePower", &Self::_statLinePower).Required();
}

void StatsChangeWidget::PopulateStatsChange(const SoldiersConfigModel& soldiersModel,
                                            const SoldierProgression& baseSoldierProgression,
                                            const SoldierProgression& resultSoldierProgression, const Stat& baseStat,
                                            const Stat& resultStat)
{
    struct Line
    {
        // Null when the layout has no such row; SetWidgetStat then returns without doing anything.
        UpgradeStatWidget* widget;
        StatType type;
        float before;
        float after;
    };
    const Line lines[] = {
        {_weaponDamage.Get(), StatType::BS_DMG, baseStat.bsDmg, resultStat.bsDmg},
        {_abilityPower.Get(), StatType::BS_SKILL_DMG, baseStat.bsSkillDmg, resultStat.bsSkillDmg},
        {_health.Get(), StatType::BS_HP, baseStat.bsHp, resultStat.bsHp},
        {_armor.Get(), StatType::BS_ARMOR, baseStat.bsArmor, resultStat.bsArmor},
        {_resistance.Get(), StatType::BS_SKILL_ARMOR, baseStat.bsSkillArmor, resultStat.bsSkillArmor},
    };
    for (const Line& line : lines) {
        // Both values are rounded before SetWidgetStat subtracts them, so the gain fits the
        // numbers beside it: 99.6 and 120.4 become 100 and 120 with a gain of 20, where the raw
        // difference of 20.8 would round to 21.
        SetWidgetStat(line.widget, soldiersModel, line.type, Numbers::RoundChecked<int>(line.before),
                      Numbers::RoundChecked<int>(line.after));
    }
    // This field is Required, so it is used without the null check that the five optional rows
    // get.
    _statLinePower->SetStatLine(static_cast<float>(baseSoldierProgression.power),
                                static_cast<float>(resultSoldierProgression.power));
}

void StatsChangeWidget::SetWidgetStat(UpgradeStatWidget* statWidget, const SoldiersConfigModel& soldiersModel,
                                      StatType stat, int oldValue, int newValue)
{
    if (!statWidget) {
        return;
    }
    const std::string oldText = Numbers::Format(oldValue, "F0");
    const std::string gainText = StringFormatHelper::ToPositiveNegativeFormat(static_cast<float>(newValue - oldValue));
    const std::string newText = Numbers::Format(newValue, "F0");
    // The descriptions are keyed by the number behind the enum value, so renumbering StatType
    // would pair rows with other titles.
    const auto* description = soldiersModel.statDescriptionsById.Find(static_cast<int>(stat));
    // The title is written only by the first call that finds a description. A row without one
    // stays uninitialized, so each later call looks again.
    if (!statWidget->IsInitialized() && description) {
        statWidget->Initialize(nullptr, description->nameKey, oldText, gainText, newText);
    }
    // Runs in every case: after Initialize it repeats the same texts, and for a row already
    // initialized or lacking a description it is the only write.
    statWidget->UpdateStat(oldText, gainText, newText);
}

} // namespace Halberd
