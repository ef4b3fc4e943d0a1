/*
 * Fills a card that sums up one account and reports when its button is pressed. Init wires the
 * button, and SetProfile writes a title and the text that SumUp builds from the progression it is
 * given. A press runs OnProfileSelected, which passes it on through the profileSelected signal.
 * The widget keeps no account data itself, only the texts it has set.
 */
#include "game/ui/profile/AccountProfileWidget.h"

#include "base/text/Unicode.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <fmt/format.h>

namespace Halberd {

void AccountProfileWidget::Describe(TypeBuilder<AccountProfileWidget>& type)
{
    type.Field("profileTitle", &Self::_profileTitle).Required();
    type.Field("profileSumUp", &Self::_profileSumUp).Required();
    type.Field("selectButton", &Self::_selectButton).Required();
}

void AccountProfileWidget::Init()
{
    if (_initialized) {
        return;
    }
    _initialized = true;
    _selectButton->InitButton();
    _selectButton->SetState(ButtonStateEnum::NORMAL,
                            {.callback = {this, &Self::OnProfileSelected}, .title = "SELECT"_key.GetReadable(true)});
}

std::string AccountProfileWidget::SumUp(const std::string& username, const PlayerProgressionModel& progression)
{
    int soldiers = 0;
    int bestPower = 0;
    // Locked soldiers count towards neither figure. With unlocked powers of 120 and 300 and a
    // locked one of 500, the card shows 2 soldiers and a power of 300; with none unlocked, both
    // stay 0.
    for (const auto& [soldierId, soldier] : progression.soldierIdToSoldierProgression) {
        if (soldier->unlocked) {
            ++soldiers;
            bestPower = std::max(bestPower, soldier->power);
        }
    }
    std::string text = fmt::format("{} {}\n", "LABEL_NAME"_key.ToUpper(), username);
    text += fmt::format("{}: {}\n", "ACCOUNT_PLAYER_LEVEL"_key.ToUpper(), progression.playerLevel);
    text += fmt::format("{}: {}\n", "ITEM_DEFINE_NAME_75000"_key.ToUpper(), progression.playerXp);
    text += fmt::format("{}: {}\n", "SOLDIER_LIST"_key.ToUpper(), soldiers);
    text += fmt::format("{}: {}", "LABEL_SQUAD_POWER"_key.ToUpper(), bestPower);
    // The labels are already in capitals; this pass also raises the username, so "Ann" is shown as
    // "ANN".
    return Unicode::ToUpper(text);
}

void AccountProfileWidget::SetProfile(const std::string& username, const PlayerProgressionModel& progression,
                                      const std::string& titleLocalizationKey)
{
    _profileSumUp->SetText(SumUp(username, progression));
    _profileTitle->SetText(Localization::GetReadable(titleLocalizationKey, true));
}

// The button's argument is dropped. Listeners learn only that this card was picked, so they must
// know which card they are bound to.
void AccountProfileWidget::OnProfileSelected(int)
{
    _profileSelected.Execute();
}

} // namespace Halberd
