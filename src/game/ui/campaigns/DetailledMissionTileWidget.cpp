/*
 * Fills the panel that describes one selected mission, and the enemy tiles inside it. The owning
 * screen calls Init first, then pushes values in through the setters; nothing here reads a model
 * or computes a value beyond formatting. Enemies are addressed by index in a fixed list of tiles,
 * and the screen shows or hides each index itself. Rewards go to a pool, objectives and battle
 * techs to their own widgets. The locked reason and the buttons exclude each other: one call
 * switches both.
 */
#include "game/ui/campaigns/DetailledMissionTileWidget.h"

#include "base/containers/Lists.h"
#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"
#include "game/kit/effects/UIChromaticBehaviour.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/deployment/techs/BattleTechWidgets.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

namespace Halberd {

using namespace CustomColorHelper;

void NewEnemyTileWidget::Describe(TypeBuilder<NewEnemyTileWidget>& type)
{
    type.Field("portraitImage", &Self::portraitImage).Required();
    type.Field("background", &Self::background).Required();
    type.Field("levelLabel", &Self::levelLabel).Required();
    type.Field("statusLabel", &Self::statusLabel).Required();
    type.Field("chromaticBehaviour", &Self::chromaticBehaviour).Required();
    type.Field("lockedGlow", &Self::lockedGlow).Required();
}

void NewEnemyTileWidget::SetEnemytile(Ref<Sprite> portrait, bool isBoss, const std::string& level,
                                      const std::string& status, bool unlocked)
{
    portraitImage->SetSprite(std::move(portrait));
    // The flag and the on or off call follow the same condition, so the interference and the glow
    // below both mark a locked mission.
    chromaticBehaviour->isEffectEnabled = !unlocked;
    if (unlocked) {
        chromaticBehaviour->SetOff();
    } else {
        chromaticBehaviour->SetOn();
    }
    lockedGlow->Owner().SetActive(!unlocked);
    levelLabel->SetText(level);

    // Without a status the label is hidden and the method ends, so the hidden label keeps the text
    // and colour of an earlier enemy until a status is set again.
    if (status.empty()) {
        statusLabel->Owner().SetActive(false);
        return;
    }
    statusLabel->SetText(status);
    statusLabel->SetColor(isBoss ? ALERT_RED : ACTIVE_BLUE);
    statusLabel->Owner().SetActive(true);
}

// Switches the parts on or off together, whatever they contain. Showing also turns on the status
// label, even if the enemy has no status, so the contents have to be set after this call.
void NewEnemyTileWidget::Show(bool shouldShow)
{
    portraitImage->Owner().SetActive(shouldShow);
    background->Owner().SetActive(shouldShow);
    levelLabel->Owner().SetActive(shouldShow);
    statusLabel->Owner().SetActive(shouldShow);
    // The tile's object stays active, so a hidden tile leaves its grid instead: the grid sizes its cells by the
    // enemies shown. A hidden tile of a locked mission keeps no glow where it no longer stands.
    if (LayoutElement* element = Owner().GetComponent<LayoutElement>()) {
        element->SetIgnoresLayout(!shouldShow);
    }
    // The glow is only ever switched off here. Whether a shown tile glows depends on the mission
    // being locked, which SetEnemytile knows and this method does not.
    if (!shouldShow) {
        lockedGlow->Owner().SetActive(false);
    }
}

void DetailledMissionTileWidget::Describe(TypeBuilder<DetailledMissionTileWidget>& type)
{
    type.Field("missionName", &Self::missionName).Required();
    type.Field("missionNameGlithAppear", &Self::missionNameGlithAppear).Required();
    type.Field("arenaName", &Self::arenaName).Required();
    type.Field("recommendedPower", &Self::recommendedPower).Required();
    type.Field("numberOfEnemies", &Self::numberOfEnemies).Required();
    // The one field that is not required: with an empty list GetNumberOfEnnemytiles returns 0 and
    // there is no valid index for SetEnemy or HideEnemy.
    type.Field("enemyTiles", &Self::enemyTiles);
    type.Field("buttonParent", &Self::buttonParent).Required();
    type.Field("lockedText", &Self::lockedText).Required();
    type.Field("lockedTextBackground", &Self::lockedTextBackground).Required();
    type.Field("topRewardLine", &Self::topRewardLine).Required();
    type.Field("bottomRewardLine", &Self::bottomRewardLine).Required();
    type.Field("rewardPool", &Self::rewardPool).Required();
    type.Field("missionObjectiveWidget", &Self::missionObjectiveWidget).Required();
    type.Field("battleTechWidget", &Self::battleTechWidget).Required();
}

/// Once, although the campaign's and the event's mission screens share the tile and each initialises it.
void DetailledMissionTileWidget::Init()
{
    // The exchange sets the flag and returns its old value, so the first call sees false and goes
    // on, and later calls see true and leave.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    rewardPool->Init(/*isDynamicallyAlign=*/false, /*containSearchedItem=*/true, /*containPointTile=*/false);
    missionObjectiveWidget->Init();
}

void DetailledMissionTileWidget::SetDetailedTile(const std::string& name, const std::string& arena, int power,
                                                 const std::string& numberOfEnnemies)
{
    // The appearance effect is stopped before the name changes, so that one still running for the
    // previous mission does not work on the new text.
    missionNameGlithAppear->ForceStopMotion();
    missionName->SetText(name);
    missionNameGlithAppear->Play(name);

    arenaName->SetText(arena);
    recommendedPower->SetText(std::to_string(power));
    numberOfEnemies->SetText(Unicode::ToUpper(numberOfEnnemies));

    // Only the hue is replaced: the opacity is read from the top line before it is recoloured and
    // given to both lines, so the bottom line takes the top line's opacity rather than its own.
    const float alpha = topRewardLine->GetColor().a;
    topRewardLine->SetColor(CYAN.WithAlpha(alpha));
    bottomRewardLine->SetColor(CYAN.WithAlpha(alpha));
}

void DetailledMissionTileWidget::SetLockedDetails(const ReadableText& text)
{
    // The text itself is the switch. An empty one leaves the old reason in the label, which does
    // not show because its background object is switched off and the buttons come back.
    const bool isLocked = !text.text.empty();
    if (isLocked) {
        lockedText->SetText(text);
    }
    lockedTextBackground->SetActive(isLocked);
    buttonParent->SetActive(!isLocked);
}

void DetailledMissionTileWidget::SetEnemy(int index, Ref<Sprite> portrait, bool isBoss, const std::string& status,
                                          const std::string& level, bool unlocked)
{
    NewEnemyTileWidget& tile = *At(enemyTiles, index);
    // Shown first because Show turns the status label on and leaves the glow alone; SetEnemytile
    // then hides the label for an empty status and sets the glow.
    tile.Show(true);
    // Level and status change places between the two signatures. Both are strings, so the compiler
    // would accept them swapped.
    tile.SetEnemytile(std::move(portrait), isBoss, level, status, unlocked);
}

void DetailledMissionTileWidget::HideEnemy(int index)
{
    At(enemyTiles, index)->Show(false);
}

// The upper bound for the indices of SetEnemy and HideEnemy: with 5 tiles, 0 to 4 are valid. A
// screen can fill the first ones and hide the rest up to this count.
int DetailledMissionTileWidget::GetNumberOfEnnemytiles() const
{
    return static_cast<int>(enemyTiles.size());
}

void DetailledMissionTileWidget::SetObjectives(bool shouldDisplay, int objectivesCount,
                                               const std::string& timeObjective)
{
    missionObjectiveWidget->Owner().SetActive(shouldDisplay);
    missionObjectiveWidget->SetObjective(objectivesCount, false);
    missionObjectiveWidget->SetTimeObjective(timeObjective);
}

void DetailledMissionTileWidget::SetRewardTile(int index, Ref<Sprite> icon, int minQuantity, int maxQuantity,
                                               uint32_t itemId, int mask, bool isUnlocked)
{
    rewardPool->GetTile(index).SetItemTileWithRange(std::move(icon), minQuantity, maxQuantity, itemId, mask,
                                                    isUnlocked);
}

void DetailledMissionTileWidget::RewardsEndOfRefresh(int length)
{
    rewardPool->EndOfRefresh(length);
}

// Handed out by reference so that the screen fills the battle techs directly; making them visible
// is a separate call.
BattleTechWidget& DetailledMissionTileWidget::BattleTech() const
{
    return *battleTechWidget;
}

void DetailledMissionTileWidget::SetBattleTechVisible()
{
    battleTechWidget->SetVisibility(true);
}

} // namespace Halberd
