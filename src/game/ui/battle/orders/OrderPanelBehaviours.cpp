/*
 * Drives three panels through component handles, most of them registered as scene fields, by
 * setting texts, colours, animator triggers and the active state of their objects. The tactic
 * panel is filled by Init, lit one letter at a time by Active and taken away by DisablePanel. The
 * efficiency panel keeps a level and a shown flag, which Hide resets together, so Init has to run
 * before the levels of a new order arrive.
 */
#include "game/ui/battle/orders/OrderPanelBehaviours.h"

#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd {

void StartingOrderBehaviour::Describe(TypeBuilder<StartingOrderBehaviour>& type)
{
    type.Field("RootSceneObject", &Self::RootSceneObject).Required();
    type.Field("textInfo", &Self::textInfo).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
}

void StartingOrderBehaviour::SetActive(bool active)
{
    if (active) {
        // The alpha and the text are set while the object may still be inactive, so the panel
        // doesn't appear with the alpha that an earlier showing left.
        canvasGroup->SetAlpha(0);
        textInfo->SetText("SELECT_A_TARGET"_key.GetReadable(true));
    }
    RootSceneObject->SetActive(active);
}

void OrderTacticBehaviour::Describe(TypeBuilder<OrderTacticBehaviour>& type)
{
    type.Field("tacticLetters", &Self::tacticLetters).Required();
    type.Field("lettersShadows", &Self::lettersShadows).Required();
    type.Field("orderIcon", &Self::orderIcon).Required();
    type.Field("animator", &Self::animator).Required();
    type.Field("tacticsAnimationsNames", &Self::tacticsAnimationsNames);
    type.Method("DisablePanel", &Self::DisablePanel);
}

void OrderTacticBehaviour::OnStart()
{
    // Starting takes the same path as any other hide, so a hide callback that is already
    // subscribed runs here too.
    DisablePanel();
}

void OrderTacticBehaviour::Init(int rank, const std::vector<int>& tactics, Ref<Engine::Sprite> orderIconSprite)
{
    // Below rank 2 the panel stays as it was, neither shown nor refilled.
    if (rank < MINIMUM_DISPLAYED_RANK) {
        return;
    }
    ShowPanel();
    // Letter i shows tactics[i + 1]. With tactics {0, 1, 0} the first letter reads B, the second
    // A, and a third is hidden.
    for (int letter = 0; letter < Count(tacticLetters); ++letter) {
        Engine::Text& text = *tacticLetters[letter];
        // Tactics shorter than the letters leave the rest hidden.
        const int tactic = HasIndex(tactics, letter + 1) ? tactics[letter + 1] : -1;
        text.Owner().SetActive(tactic >= 0);
        if (tactic < 0) {
            continue;
        }
        text.SetText(tactic == 0 ? "A" : "B");
        // Each shown letter goes back to grey without its shadow, which clears what Active lit
        // during an earlier order.
        text.SetColor(CustomColorHelper::DISABLE_GREY_ALPHA);
        if (HasIndex(lettersShadows, letter) && lettersShadows[letter]) {
            lettersShadows[letter]->SetEnabled(false);
        }
    }
    orderIcon->SetSprite(std::move(orderIconSprite));
}

void OrderTacticBehaviour::Active(int index)
{
    // The index is a rank, while letters, triggers and shadows start at rank 1, hence index - 1
    // below. Rank 2 lights the second letter in rarity colour 3.
    if (index == 0 || !HasIndex(tacticLetters, index - 1)) {
        return;
    }
    tacticLetters[index - 1]->SetColor(CustomColorHelper::GetRarityColor(index + 1));
    // The trigger and shadow lists may be shorter than the letters: a missing entry skips that
    // effect alone.
    if (HasIndex(tacticsAnimationsNames, index - 1)) {
        animator->SetTrigger(tacticsAnimationsNames[index - 1]);
    }
    if (HasIndex(lettersShadows, index - 1) && lettersShadows[index - 1]) {
        lettersShadows[index - 1]->SetEnabled(true);
    }
}

void OrderTacticBehaviour::ShowPanel()
{
    Owner().SetActive(true);
}

void OrderTacticBehaviour::DisablePanel()
{
    if (onTacticHide) {
        // The callback may change it: it runs from a copy.
        const Delegate<void()> action = onTacticHide;
        action();
    }
    Owner().SetActive(false);
}

void OrderTacticBehaviour::StartHideAnimation()
{
    // Only sets the trigger. The object stays active, and the hide callback waits, until
    // DisablePanel runs.
    if (animator && animator->IsEnabled() && animator->Owner().IsActiveInHierarchy()) {
        animator->SetTrigger("Hide");
    }
}

void OrderEfficiencyBehaviour::Describe(TypeBuilder<OrderEfficiencyBehaviour>& type)
{
    type.Field("title", &Self::title).Required();
    type.Field("orderName", &Self::orderName).Required();
    type.Field("_animator", &Self::_animator).Required();
}

void OrderEfficiencyBehaviour::OnCreate()
{
    Hide();
}

void OrderEfficiencyBehaviour::Init(std::string name)
{
    // Clears the level and the shown flag of the previous order; otherwise Show would return early
    // for the new one.
    Hide();
    _orderName = std::move(name);
    flawlessText = "FLAWLESS_EFFICIENCY"_key.ToUpper();
    excelentText = "EXCELLENT_EFFICIENCY"_key.ToUpper();
}

void OrderEfficiencyBehaviour::AchieveEfficiency(int efficiency)
{
    if (efficiency <= _efficiency) {
        return;
    }
    _efficiency = efficiency;
    // Level 1 is only stored and waits for a call to Show. If level 2 arrives before that, the
    // flawless text is shown instead, and the later Show does nothing.
    if (efficiency == FLAWLESS_EFFICIENCY) {
        Show();
    }
}

void OrderEfficiencyBehaviour::Show()
{
    if (_efficiency == 0 || _alreadyShown) {
        return;
    }
    _animator->Owner().SetActive(true);
    orderName->SetText(_orderName);
    _alreadyShown = true;
    const bool isFlawless = _efficiency == FLAWLESS_EFFICIENCY;
    title->SetText(isFlawless ? flawlessText : excelentText);
    _animator->SetTrigger(isFlawless ? "OrderEfficiencyFlawless" : "OrderEfficiencyExcellent");
}

void OrderEfficiencyBehaviour::Hide()
{
    _efficiency = 0;
    _alreadyShown = false;
    if (_animator) {
        _animator->Owner().SetActive(false);
    }
}

} // namespace Halberd
