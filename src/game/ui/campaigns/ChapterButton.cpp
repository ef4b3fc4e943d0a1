/*
 * Gives a chapter button its four looks, normal, selected, locked and locked while selected, and
 * animates the change between them. InitStates records the resting size and registers the states;
 * OnCustomStateChanged then plays the size tween forwards or backwards and runs the selection
 * light. The text colour is handled apart, by RefreshTextColor, because it also depends on whether
 * the chapter is complete.
 */
#include "game/ui/campaigns/ChapterButton.h"

#include "engine/render/textures/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/toolkit/buttons/ButtonStates.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {
namespace {

using namespace CustomColorHelper;

/// What a chapter button grows by when selected.
constexpr Vector2 CHAPTER_SELECTED_SIZE{1.25f, 1.2963f};

} // namespace

void ChapterButton::Describe(TypeBuilder<ChapterButton>& type)
{
    type.Field("chapterNumber", &Self::_chapterNumber).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("selectedBackground", &Self::_selectedBackground);
    type.Field("tweenSize", &Self::_tweenSize).Required();
    type.Field("lightSelectMotionTween", &Self::_lightSelectMotionTween).Required();
}

void ChapterButton::InitStates()
{
    using enum ChapterButtonStateEnum;
    // Read before any tween has run: it is both the tween's start and the base of the selected
    // size, so a size taken from a grown button would make it grow further.
    _originalSize = GetRectTransform().SizeDelta();
    const Vector2 normalSize{1, 1};
    AddState(
        New<HB_ChapterButtonState>(NORMAL, false, normalSize, ButtonStateLook{_background, PUR_WHITE, ACTIVE_BLUE}));
    AddState(New<HB_ChapterButtonState>(SELECTED, false, CHAPTER_SELECTED_SIZE,
                                        ButtonStateLook{_selectedBackground, PUR_WHITE, PUR_WHITE}));
    AddState(New<HB_ChapterButtonState>(LOCK, false, normalSize,
                                        ButtonStateLook{_lockBackground, PUR_BLACK_ALPHA, LOCKED_BLUE_01}));
    AddState(New<HB_ChapterButtonState>(LOCK_SELECTED, false, CHAPTER_SELECTED_SIZE,
                                        ButtonStateLook{_lockBackground, PUR_BLACK_ALPHA, LOCKED_BLUE_01}));
    _tweenSize->from = _originalSize;
}

void ChapterButton::OnCustomStateChanged(HB_ButtonState& state)
{
    SceneObject& light = _lightSelectMotionTween->Owner();
    // Put out before the cast, so that every state change clears the light, even one to a state of
    // another kind.
    light.SetActive(false);
    auto* chapterState = Cast<HB_ChapterButtonState>(&state);
    if (!chapterState) {
        return;
    }
    const bool isSelected =
        state.stateId == ChapterButtonStateEnum::SELECTED || state.stateId == ChapterButtonStateEnum::LOCK_SELECTED;
    if (isSelected) {
        // Always computed from the resting size, so repeated selections do not add up. A 200 by
        // 108 button grows to 250 by about 140.
        _tweenSize->to = _originalSize * chapterState->size;
        _tweenSize->PlayForward();
        light.SetActive(true);
        _lightSelectMotionTween->PlayForward();
    } else {
        // Returns to the size stored as the tween's start in InitStates.
        _tweenSize->PlayBackward();
    }
    // The height factor serves both axes, so the title keeps its proportions although the button
    // grows by 1.25 across and 1.2963 down.
    RefreshTitleScale({chapterState->size.y, chapterState->size.y, 0});
    // Locked chapters show their number as well; their background and colours set them apart.
    _lockIcon->Owner().SetActive(false);
    _chapterNumber->Owner().SetActive(true);
}

void ChapterButton::RefreshTextColor(bool isChapterComplete)
{
    // Completion wins over the state's colour. Otherwise the title takes the icon colour of the
    // state current at this call, and keeps its colour if that state has none.
    if (isChapterComplete) {
        RefreshTitleColor(SUN_YELLOW);
    } else if (const auto* colored = Cast<HB_AbstractColoredButtonState>(CurrentState())) {
        RefreshTitleColor(colored->iconColor);
    }
}

} // namespace Halberd
