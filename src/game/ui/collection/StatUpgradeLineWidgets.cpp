/*
 * Writes a stat's values before and after an upgrade as whole numbers and, in the derived widget,
 * the signed gain between them. The derived setters run the base ones and then SetGainText, which
 * also turns back on the objects that SetBonusLine hides, so that one line can switch between the
 * two uses.
 */
#include "game/ui/collection/StatUpgradeLineWidgets.h"

#include "base/text/Numbers.h"
#include "base/text/Unicode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void StatUpgradeLineWithoutGainWidget::Describe(TypeBuilder<StatUpgradeLineWithoutGainWidget>& type)
{
    type.Field("statBase", &Self::_statBase).Required();
    type.Field("statResult", &Self::_statResult).Required();
    type.Field("statName", &Self::_statName).Required();
}

void StatUpgradeLineWithoutGainWidget::SetStatLine(float statBase, float statResult)
{
    _statBase->SetText(Numbers::Format(statBase, "F0"));
    _statBase->SetColor(CustomColorHelper::PUR_WHITE);
    _statResult->SetText(Numbers::Format(statResult, "F0"));
    _statResult->SetColor(CustomColorHelper::ELECTRIC_BLUE);
}

void StatUpgradeLineWithoutGainWidget::SetStatLine(float statBase, float statResult, const std::string& statNameKey)
{
    // This call is virtual: on a StatUpgradeLineWidget it lands in the two-value override and sets
    // the gain, which the three-argument override then sets again to the same text.
    SetStatLine(statBase, statResult);
    _statName->SetText(Localization::GetReadable(statNameKey, true));
}

void StatUpgradeLineWidget::Describe(TypeBuilder<StatUpgradeLineWidget>& type)
{
    type.Field("statGain", &Self::_statGain).Required();
}

void StatUpgradeLineWidget::SetStatLine(float statBase, float statResult)
{
    // The qualified name bypasses virtual dispatch; a plain SetStatLine here would call this
    // override again without end.
    StatUpgradeLineWithoutGainWidget::SetStatLine(statBase, statResult);
    SetGainText(statBase, statResult);
}

void StatUpgradeLineWidget::SetStatLine(float statBase, float statResult, const std::string& statNameKey)
{
    StatUpgradeLineWithoutGainWidget::SetStatLine(statBase, statResult, statNameKey);
    SetGainText(statBase, statResult);
}

void StatUpgradeLineWidget::SetGainText(float statBase, float statResult)
{
    _statBase->Owner().SetActive(true);
    _statResult->Owner().SetActive(true);
    _statGain->Owner().SetActive(true);
    // Rounding first makes the gain agree with the whole numbers on show: 10.4 and 12.6 give 13 -
    // 10 = 3, while their raw difference of 2.2 would round to 2.
    const int gain = Numbers::RoundChecked<int>(statResult) - Numbers::RoundChecked<int>(statBase);
    _statGain->SetText(StringFormatHelper::ToPositiveNegativeFormat(static_cast<float>(gain)));
    _statGain->SetColor(CustomColorHelper::VALID_GREEN);
}

void StatUpgradeLineWidget::SetBonusLine(float gearStat, const std::string& statNameKey)
{
    _statName->SetText(Localization::GetReadable(statNameKey, true));
    _statName->SetColor(CustomColorHelper::PUR_WHITE);
    _statBase->SetText(StringFormatHelper::ToPositiveNegativeFormat(gearStat));
    _statBase->SetColor(CustomColorHelper::PUR_WHITE);
    // A bonus has no before and after: the signed number sits in the base text, and the other two
    // stay hidden until SetGainText runs again.
    _statGain->Owner().SetActive(false);
    _statResult->Owner().SetActive(false);
}

} // namespace Halberd
