/*
 * Builds and fills the tile of one campaign mission. Init comes first: it makes the objective
 * stars and the two buttons that the other methods use, and ties each button state to a handler.
 * SetPVEFindItemTile then gives the tile its mission and texts, and SetStateLocked or
 * SetStateUnlocked chooses which parts show. A tap runs the handler of the button's current state,
 * which raises one of four signals with the mission id held at that moment, so a tile reused for
 * another mission keeps its bindings.
 */
#include "game/ui/find-item/FindItemPVETileWidget.h"

#include "base/text/Strings.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/items/ItemPoolWidget.h"
#include "game/ui/results/objectives/MissionObjectiveWidgets.h"

namespace Halberd {

void FindItemPVETileWidget::Describe(TypeBuilder<FindItemPVETileWidget>& type)
{
    type.Field("priceButtonTemplate", &Self::_priceButtonTemplate).Required();
    type.Field("missionObjectiveTemplate", &Self::_missionObjectiveTemplate).Required();
    type.Field("availableBackground", &Self::_availableBackground).Required();
    type.Field("lockedBackground", &Self::_lockedBackground).Required();
    type.Field("campaignName", &Self::_campaignName).Required();
    type.Field("missionName", &Self::_missionName).Required();
    type.Field("unlockRequirementText", &Self::_unlockRequirementText).Required();
    type.Field("missionObjectiveParent", &Self::_missionObjectiveParent).Required();
    type.Field("clearButtonParent", &Self::_clearButtonParent).Required();
    type.Field("fightButtonParent", &Self::_fightButtonParent).Required();
    type.Field("buttonPanel", &Self::_buttonPanel).Required();
    type.Field("lockedGlitch", &Self::_lockedGlitch).Required();
    type.Field("lockedIcon", &Self::_lockedIcon).Required();
    type.Field("unlockRequirementBackground", &Self::_unlockRequirementBackground).Required();
    type.Field("rewardPool", &Self::_rewardPool).Required();
}

// Only describes the button states and enters none of them; the screen picks the current state
// through fightButton() and clearButton().
void FindItemPVETileWidget::Init(const std::string& autoWinButtonText)
{
    SceneObject& objectives = Instantiate(*_missionObjectiveTemplate, &_missionObjectiveParent->Owner());
    objectives.transform.SetLocalScale({1, 1, 1});
    _missionObjectives = &objectives.RequireComponent<MissionObjectiveWidget>();
    _missionObjectives->Init();
    auto& objectivesRect = objectives.RequireComponent<RectTransform>();
    // Anchors at the parent's corners with zero offsets make the objectives fill their parent,
    // whatever size the template had.
    objectivesRect.SetAnchors({0, 0}, {1, 1});
    objectivesRect.SetOffsets({0, 0}, {0, 0});

    // Only the second part counts: "Tile_3" and "Tile_3_b" both give "3", hence "FightButton_3"
    // and "AutoWinButton-3". A name without "_" gives an empty suffix. The two separators differ,
    // and anything that finds the buttons by name depends on that.
    const std::vector<std::string> nameParts = Strings::Split(Owner().Name(), '_');
    const std::string suffix = nameParts.size() > 1 ? nameParts[1] : std::string();

    // Only CALL_TO_ACTION fights; NORMAL means the day's attempts are used up while the entry cost is affordable.
    using enum ButtonStateEnum;
    _fightButton = &MakeButton("FightButton_" + suffix, *_fightButtonParent);
    _fightButton->SetState(CALL_TO_ACTION, {.callback = {this, &Self::OnFightButtonClick}});
    // The blocked states get a handler too, so that a tap on them can still be answered with an
    // explanation. No title is given here because SetPVEFindItemTile sets it for each mission.
    for (const ButtonStateEnum state : {LOCK, NORMAL, LOCK_NOT_ENOUGH, NOT_ENOUGH}) {
        _fightButton->SetState(state, {.callback = {this, &Self::OnLockedFightButtonClick}});
    }

    _clearButton = &MakeButton("AutoWinButton-" + suffix, *_clearButtonParent);
    // Here NORMAL is the state that acts, unlike on the fight button, where NORMAL leads to the
    // locked handler. The title is the same for all missions, so it is given once with every state
    // and not refreshed later.
    _clearButton->SetState(NORMAL, {.callback = {this, &Self::OnClearButtonClick}, .title = autoWinButtonText});
    for (const ButtonStateEnum state : {LOCK, LOCK_NOT_ENOUGH, NOT_ENOUGH}) {
        _clearButton->SetState(state,
                               {.callback = {this, &Self::OnLockedClearButtonClick}, .title = autoWinButtonText});
    }

    _rewardPool->Init(false, true, false);
}

// Stores nothing in the tile: the caller keeps the returned button. InitButton runs here, before
// the caller describes the button's states.
HB_TitlePriceButton& FindItemPVETileWidget::MakeButton(const std::string& name, RectTransform& parent) const
{
    SceneObject& object = Instantiate(*_priceButtonTemplate, &parent.Owner());
    object.SetName(name);
    object.transform.SetLocalScale({1, 1, 1});
    object.RequireComponent<RectTransform>().SetAnchoredPosition({0, 0});
    auto& button = object.RequireComponent<HB_TitlePriceButton>();
    button.InitButton();
    return button;
}

// Sets the mission and its texts but not their colours or what is visible, which belong to the two
// state setters. The new id takes effect for the next tap on either button.
void FindItemPVETileWidget::SetPVEFindItemTile(uint32_t missionId, const std::string& campaignName,
                                               const std::string& missionName, bool, int objectives,
                                               const std::string& fightButtonTitle)
{
    _missionId = missionId;
    _campaignName->SetText(campaignName);
    _missionName->SetText(missionName);
    _missionObjectives->SetObjective(objectives, false);
    _fightButton->RefreshTitle(fightButtonTitle);
}

// This is the state of the whole tile, not of its buttons. The locked click handlers depend on the
// button states, which this method leaves as they are; it hides the button panel and the
// objectives and shows the requirement instead.
void FindItemPVETileWidget::SetStateLocked(const ReadableText& requirementText)
{
    _lockedBackground->Owner().SetActive(true);
    _availableBackground->Owner().SetActive(false);
    _unlockRequirementText->SetText(requirementText);
    _unlockRequirementText->Owner().SetActive(true);
    _unlockRequirementBackground->SetActive(true);
    _lockedGlitch->SetActive(true);
    _lockedIcon->SetActive(true);
    _buttonPanel->SetActive(false);
    _missionObjectives->Owner().SetActive(false);
    _lockedBackground->SetColor(CustomColorHelper::PUR_WHITE);
    _campaignName->SetColor(CustomColorHelper::PUR_WHITE);
    _missionName->SetColor(LOCKED_MISSION_NAME_COLOR);
}

/// The glitch overlay lies under the locked background, so it goes with it.
void FindItemPVETileWidget::SetStateUnlocked()
{
    // Apart from the glitch, every switch made by SetStateLocked is reversed here, because a
    // reused tile may come from a locked mission. A part toggled in one of the two methods has to
    // be toggled in the other, or it would linger from the previous row.
    _lockedBackground->Owner().SetActive(false);
    _availableBackground->Owner().SetActive(true);
    _unlockRequirementText->Owner().SetActive(false);
    _unlockRequirementBackground->SetActive(false);
    _lockedIcon->SetActive(false);
    _buttonPanel->SetActive(true);
    _missionObjectives->Owner().SetActive(true);
    _availableBackground->SetColor(CustomColorHelper::PUR_WHITE);
    _campaignName->SetColor(CustomColorHelper::PUR_WHITE);
    _missionName->SetColor(CustomColorHelper::ELECTRIC_BLUE);
}

// Usable only after Init, like clearButton(). The reward pool, by contrast, is one of the tile's
// described fields and is not made by Init.
HB_TitlePriceButton& FindItemPVETileWidget::fightButton() const
{
    return *_fightButton;
}

HB_TitlePriceButton& FindItemPVETileWidget::clearButton() const
{
    return *_clearButton;
}

ItemPoolWidget& FindItemPVETileWidget::rewardPool() const
{
    return *_rewardPool;
}

void FindItemPVETileWidget::OnFightButtonClick(int)
{
    onFightButtonClicked.Execute(_missionId);
}

void FindItemPVETileWidget::OnLockedFightButtonClick(int)
{
    // Passes the button's own object, not the tile, so that the explanation can be placed at the
    // button that was tapped.
    onLockedFightButtonClicked.Execute(&_fightButton->Owner(), _missionId);
}

void FindItemPVETileWidget::OnClearButtonClick(int)
{
    onClearButtonClicked.Execute(_missionId);
}

void FindItemPVETileWidget::OnLockedClearButtonClick(int)
{
    onLockedClearButtonClicked.Execute(&_clearButton->Owner(), _missionId);
}

void FindItemPVETileWidget::OnDestroy()
{
    onFightButtonClicked.Dispose();
    onClearButtonClicked.Dispose();
    onLockedFightButtonClicked.Dispose();
    onLockedClearButtonClicked.Dispose();
}

} // namespace Halberd
