/*
 * Drives the tutorial's speech box from the step configs that the model signals. A shown step is
 * placed by its two anchors first, then its motions and texts start, and last the canvas is
 * switched on; the portrait follows in a routine of its own. Placement also writes the start and
 * end points of the stripe tweens, so it has to run before those tweens are played. The view
 * remembers the chain of the last shown step, which decides between the full intro and the shorter
 * motions.
 */
#include "game/ui/tutorial/TutorialTextBoxView.h"

#include "base/containers/Lists.h"
#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/Localization.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/kit/decoration/text/TextGlitchAppear.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/tweens/PositionTweens.h"

namespace Halberd {

namespace {

constexpr char CONTINUE_TEXT_KEY[] = "TAP_TO_CONTINUE";
// Handed to the asset loader as the fallback of each portrait request.
constexpr char FALLBACK_PORTRAIT_PATH[] = "UI/AbilityIcons/Actives/AbilityIconActiveGeneric";
/// The portrait is a sheet; its second picture is the one for dialogues.
constexpr int PORTRAIT_SUBASSET_INDEX = 1;
constexpr float PORTRAIT_DELAY = 0.2f;
/// Seconds between the two light stripes.
constexpr float SECOND_GRADIENT_DELAY = 0.6f;

// Anchors are fractions of the parent's size. A left-hand panel gives the text x from 0.2 to 1 and
// leaves a fifth free on the side where the portrait is anchored; a right-hand panel ends the text
// at 0.826 for the same reason.
constexpr Vector2 LEFT_TEXT_ANCHOR_MIN{0.2f, 0};
constexpr Vector2 LEFT_TEXT_ANCHOR_MAX{1, 0.99f};
constexpr Vector2 RIGHT_TEXT_ANCHOR_MIN{0, 0};
constexpr Vector2 RIGHT_TEXT_ANCHOR_MAX{0.826f, 0.99f};

} // namespace

void TutorialTextBoxView::Describe(TypeBuilder<TutorialTextBoxView>& type)
{
    type.Field("canvas", &Self::_canvas).Required();
    type.Field("tutorialText", &Self::_tutorialText).Required();
    type.Field("glitchText", &Self::_glitchText).Required();
    type.Field("rect", &Self::_rect).Required();
    type.Field("talkingHead", &Self::_talkingHead).Required();
    type.Field("panelBackground", &Self::_panelBackground).Required();
    type.Field("panelLight", &Self::_panelLight).Required();
    type.Field("continueTextBackground", &Self::_continueTextBackground).Required();
    type.Field("continueText", &Self::_continueText).Required();
    type.Field("initSequence", &Self::_initSequence).Required();
    type.Field("boxScaleMotionGroup", &Self::_boxScaleMotionGroup).Required();
    type.Field("boxAlphaMotionGroup", &Self::_boxAlphaMotionGroup).Required();
    type.Field("textMotionGroup", &Self::_textMotionGroup).Required();
    type.Field("tapMotionGroup", &Self::_tapMotionGroup).Required();
    // The two stripe lists are not required, so the code that indexes them checks their sizes
    // first.
    type.Field("gradientMotionTween", &Self::_gradientMotionTween);
    type.Field("gradientImage", &Self::_gradientImage);
    type.Field("flareLine", &Self::_flareLine).Required();
    type.Method("SwapFlarePosition", &Self::SwapFlarePosition);
}

void TutorialTextBoxView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _canvas->SetEnabled(false);
    _tutorialModel = GetModel<TutorialModel>();
    _tutorialModel->tutorialInfoUpdated.Bind({this, &Self::TutorialInfoUpdated});
    // A step that began before this view was ready is picked up here instead of waiting for the
    // next signal.
    if (_tutorialModel->IsTutorialRunning()) {
        TutorialInfoUpdated(_tutorialModel->CurrentInfo());
    }
    _initSequence->InitClipCollection();
    _boxScaleMotionGroup->InitClipCollection();
    _boxAlphaMotionGroup->InitClipCollection();
    _textMotionGroup->InitClipCollection();
    _tapMotionGroup->InitClipCollection();
}

void TutorialTextBoxView::OnCustomDestroy()
{
    // The model is fetched in OnCustomTesselReady, so the handle is still unset when the view is
    // destroyed before that.
    if (_tutorialModel) {
        _tutorialModel->tutorialInfoUpdated.Unbind({this, &Self::TutorialInfoUpdated});
    }
    Super::OnCustomDestroy();
}

void TutorialTextBoxView::TutorialInfoUpdated(const TutorialInfoConfig* info)
{
    if (!info) {
        _canvas->SetEnabled(false);
        return;
    }
    // Between two steps the tutorial first signals none, which has hidden the box already.
    if (info->horizontalAnchorEnum == TutorialPosition::none || info->verticalAnchorEnum == TutorialPosition::none) {
        return;
    }
    const Vector2 horizontal = PlaceHorizontally(info->horizontalAnchorEnum);
    const Vector2 vertical = PlaceVertically(info->verticalAnchorEnum);
    // The helpers return pairs per axis, while the offsets are taken per corner, lower left and
    // then upper right. A left, bottom step has the pairs (24, -400) and (24, 197), which become
    // the corners (24, 24) and (-400, 197).
    _rect->SetOffsets({horizontal.x, vertical.x}, {horizontal.y, vertical.y});

    PlayAnimations(*info);
    ShowTexts(*info);

    // Set before the loop below plays the tweens, so that the second stripe follows the first. A
    // layout with fewer than two tweens has nothing to delay.
    if (_gradientMotionTween.size() > 1) {
        _gradientMotionTween[1]->delay = SECOND_GRADIENT_DELAY;
    }
    for (const Handle<PositionMotionTween>& tween : _gradientMotionTween) {
        tween->PlayForward();
    }

    _canvas->SetEnabled(true);
    // The last step's portrait goes away at once. A step without a sprite path starts no routine,
    // so it does not bring a portrait back itself.
    _talkingHead->Owner().SetActive(false);
    // A portrait still on its way for an earlier step may show first; this one comes after it.
    if (!info->spritePath.empty()) {
        StartRoutine(UpdateTalkingHead(info->spritePath));
    }
}

// Left and right are mirror images in portrait, panel and stripes. The middle case touches nothing
// but the hint's alignment, so the text anchors, the portrait and the mirroring stay as the last
// left or right step set them.
Vector2 TutorialTextBoxView::PlaceHorizontally(TutorialPosition anchor)
{
    RectTransform& text = _tutorialText->Owner().RequireComponent<RectTransform>();
    constexpr float S = GRADIENT_POSITION_START_X;
    constexpr float E = GRADIENT_POSITION_END_X;
    constexpr float G = GRADIENT_POSITION_OFFSET;
    switch (anchor) {
    case TutorialPosition::left:
        text.SetAnchors(LEFT_TEXT_ANCHOR_MIN, LEFT_TEXT_ANCHOR_MAX);
        text.SetAnchoredPosition({0, 0});
        _talkingHead->SetAnchors({0, 0}, {0, 0});
        // The constant is negative, so negating it gives +95, inward from the left edge; the
        // right-hand case uses -95, inward from the right edge.
        _talkingHead->SetAnchoredPosition({-TALKING_HEAD_POS_X, TALKING_HEAD_POS_Y});
        Mirror(-1);
        // Stripe 0 slides from 220 to 270 and stripe 1 from 260 to 310. On the right the ranges
        // are -220 to -270 and -180 to -230: the slide changes direction, but the offset of 40 is
        // added on both sides.
        SetGradientSlide(0, S, E, S + G, E + G);
        _continueText->SetAlignment(Alignment::MIDDLE_RIGHT);
        return {TEXT_BACKGROUND_HORIZONTAL_LEFT_MARGIN, -TEXT_BACKGROUND_OFFSET};
    case TutorialPosition::right:
        text.SetAnchors(RIGHT_TEXT_ANCHOR_MIN, RIGHT_TEXT_ANCHOR_MAX);
        text.SetAnchoredPosition({0, 0});
        _talkingHead->SetAnchors({1, 0}, {1, 0});
        _talkingHead->SetAnchoredPosition({TALKING_HEAD_POS_X, TALKING_HEAD_POS_Y});
        Mirror(1);
        SetGradientSlide(1, -S, -E, G - S, G - E);
        _continueText->SetAlignment(Alignment::MIDDLE_LEFT);
        return {TEXT_BACKGROUND_OFFSET, -TEXT_BACKGROUND_HORIZONTAL_RIGHT_MARGIN};
    case TutorialPosition::middle:
        _continueText->SetAlignment(Alignment::MIDDLE_RIGHT);
        return {TEXT_BACKGROUND_HORIZONTAL_LEFT_MARGIN, -TEXT_BACKGROUND_HORIZONTAL_RIGHT_MARGIN};
    default:
        return {0, 0};
    }
}

// Anchors and pivot move to the chosen edge together, and the offsets count from that edge. Each
// case spans the same height of 173: 24 to 197 at the bottom, -86.5 to 86.5 in the middle, -248 to
// -75 at the top.
Vector2 TutorialTextBoxView::PlaceVertically(TutorialPosition anchor)
{
    constexpr float H = TEXT_BACKGROUND_HEIGHT;
    switch (anchor) {
    case TutorialPosition::bottom:
        _rect->SetAnchors({0, 0}, {1, 0});
        _rect->SetPivot({0.5f, 0});
        return {TEXT_BACKGROUND_VERTICAL_BOTTOM_MARGIN, TEXT_BACKGROUND_VERTICAL_BOTTOM_MARGIN + H};
    case TutorialPosition::middle:
        _rect->SetAnchors({0, 0.5f}, {1, 0.5f});
        _rect->SetPivot({0.5f, 0.5f});
        return {-H / 2, H / 2};
    case TutorialPosition::top:
        _rect->SetAnchors({0, 1}, {1, 1});
        _rect->SetPivot({0.5f, 1});
        return {-(H + TEXT_BACKGROUND_VERTICAL_TOP_MARGIN), -TEXT_BACKGROUND_VERTICAL_TOP_MARGIN};
    default:
        return {0, 0};
    }
}

// A negative x scale flips a graphic sideways. The dialogue text is not scaled here, since it
// would read backwards.
void TutorialTextBoxView::Mirror(float scaleX)
{
    const Vector3 scale{scaleX, 1, 1};
    _talkingHead->GetTransform().SetLocalScale(scale);
    _panelBackground->GetTransform().SetLocalScale(scale);
    _panelLight->GetTransform().SetLocalScale(scale);
    for (const Handle<RectTransform>& stripe : _gradientImage) {
        stripe->GetTransform().SetLocalScale(scale);
    }
}

/// Each tween keeps the local y and z of the stripe that it moves.
void TutorialTextBoxView::SetGradientSlide(float anchorX, float from0, float to0, float from1, float to1)
{
    // In these pairs x is where a stripe starts and y is where it ends; both are positions along
    // the x axis.
    const std::array<Vector2, 2> slides{Vector2{from0, to0}, Vector2{from1, to1}};
    for (size_t i = 0; i < _gradientImage.size(); ++i) {
        RectTransform& stripe = *_gradientImage[i];
        // Each stripe gets the anchor, even one that has no tween or no slide and is skipped
        // below.
        stripe.SetAnchors({anchorX, 0}, {anchorX, 0});
        if (i >= _gradientMotionTween.size() || i >= slides.size()) {
            continue;
        }
        const Vector3 local = stripe.GetTransform().LocalPosition();
        PositionMotionTween& tween = *_gradientMotionTween[i];
        tween.from = {slides[i].x, local.y, local.z};
        tween.to = {slides[i].y, local.y, local.z};
    }
}

// Steps of one chain replay the text and box motions, and a change of chain plays the intro
// sequence instead. Hiding the box does not reset the remembered id, so a chain that goes on after
// a pause gets no second intro.
void TutorialTextBoxView::PlayAnimations(const TutorialInfoConfig& info)
{
    if (info.chainId == _previousTutorialChainId) {
        _textMotionGroup->PlayForward();
        _boxScaleMotionGroup->PlayForward();
        _boxAlphaMotionGroup->PlayForward();
    } else {
        _previousTutorialChainId = info.chainId;
        _initSequence->PlayForward();
    }
    _continueTextBackground->SetActive(info.isContinueButton);
    _continueText->Owner().SetActive(info.isContinueButton);
    _tapMotionGroup->PlayForward(info.isContinueButton);
}

void TutorialTextBoxView::ShowTexts(const TutorialInfoConfig& info)
{
    _tutorialText->SetText(Localization::GetReadable(info.localizedDialogueKey));
    _continueText->SetText(Localization::GetReadable(CONTINUE_TEXT_KEY));
    // Started after SetText, so that the effect begins with the new line in place.
    _glitchText->Play();
}

// The path is taken by value because the routine outlives its caller: it resumes 0.2 seconds
// later, when the step's config may be gone.
Task<> TutorialTextBoxView::UpdateTalkingHead(std::string spritePath)
{
    co_await WaitSeconds(PORTRAIT_DELAY);
    _talkingHead->Owner().SetActive(true);
    Image& portrait = _talkingHead->Owner().RequireComponent<Image>();
    portrait.SetSprite(
        Assets().LoadSubassetByIndex<Sprite>(spritePath, PORTRAIT_SUBASSET_INDEX, FALLBACK_PORTRAIT_PATH));
    portrait.MarkMeshDirty();
    Layout::RebuildNow(Owner().RequireComponent<RectTransform>());
}

// The flag starts as true, so the first call moves the line to the bottom edge and flips it, and
// the next call undoes both.
void TutorialTextBoxView::SwapFlarePosition()
{
    if (_flareLineOnTop) {
        _flareLine->SetAnchors({0, 0}, {1, 0});
        _flareLine->GetTransform().SetLocalScale({-1, 1, 1});
    } else {
        _flareLine->SetAnchors({0, 1}, {1, 1});
        _flareLine->GetTransform().SetLocalScale({1, 1, 1});
    }
    _flareLineOnTop = !_flareLineOnTop;
}

} // namespace Halberd
