#pragma once

#include "base/tasks/Routine.h"
#include "game/data/tutorial/TutorialEnums.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Canvas;
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

class MotionGroup;
class MotionSequence;
class PositionMotionTween;
class TextGlitchAppear;
class TutorialModel;
struct TutorialInfoConfig;

/// The speech box of the tutorial: the current step's line of dialogue in a panel placed where the step asks, with
/// the speaker's portrait, and a tap-to-continue hint on steps that wait for a tap. It only follows the model.
class TutorialTextBoxView final : public VantorComplientView
{
    DECLARE_TYPE(TutorialTextBoxView, VantorComplientView);

public:
    // Canvas units of the panel's parent.
    static constexpr float TEXT_BACKGROUND_HEIGHT = 173;
    static constexpr float TEXT_BACKGROUND_VERTICAL_TOP_MARGIN = 75;
    static constexpr float TEXT_BACKGROUND_VERTICAL_BOTTOM_MARGIN = 24;
    static constexpr float TEXT_BACKGROUND_HORIZONTAL_LEFT_MARGIN = 24;
    static constexpr float TEXT_BACKGROUND_HORIZONTAL_RIGHT_MARGIN = 24;
    /// Left free on the side opposite the panel's anchor.
    static constexpr float TEXT_BACKGROUND_OFFSET = 400;
    /// For a right-hand panel; a left-hand one negates x.
    static constexpr float TALKING_HEAD_POS_X = -95;
    static constexpr float TALKING_HEAD_POS_Y = 100;
    static constexpr float GRADIENT_POSITION_START_X = 220;
    static constexpr float GRADIENT_POSITION_END_X = 270;
    static constexpr float GRADIENT_POSITION_OFFSET = 40;

    static void Describe(TypeBuilder<TutorialTextBoxView>& type);

    /// Shows a step, or hides the box for none. A step with an anchor `none` leaves the box as it is.
    void TutorialInfoUpdated(const TutorialInfoConfig* info);

    /// Puts the flare line on the other edge of the panel.
    void SwapFlarePosition();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// Returns the panel's left and right offsets.
    Vector2 PlaceHorizontally(TutorialPosition anchor);
    /// Returns the panel's bottom and top offsets.
    Vector2 PlaceVertically(TutorialPosition anchor);
    void Mirror(float scaleX);
    void SetGradientSlide(float anchorX, float from0, float to0, float from1, float to1);
    void PlayAnimations(const TutorialInfoConfig& info);
    void ShowTexts(const TutorialInfoConfig& info);
    Task<> UpdateTalkingHead(std::string spritePath);

    Handle<Canvas> _canvas;
    Handle<Text> _tutorialText;
    Handle<TextGlitchAppear> _glitchText;
    Handle<RectTransform> _rect;
    Handle<RectTransform> _talkingHead;
    Handle<RectTransform> _panelBackground;
    Handle<RectTransform> _panelLight;
    Handle<SceneObject> _continueTextBackground;
    Handle<Text> _continueText;
    Handle<MotionSequence> _initSequence;
    Handle<MotionGroup> _boxScaleMotionGroup;
    Handle<MotionGroup> _boxAlphaMotionGroup;
    Handle<MotionGroup> _textMotionGroup;
    Handle<MotionGroup> _tapMotionGroup;
    /// Two light stripes that slide across the panel: tween i moves image i.
    std::vector<Handle<PositionMotionTween>> _gradientMotionTween;
    std::vector<Handle<RectTransform>> _gradientImage;
    Handle<RectTransform> _flareLine;
    bool _flareLineOnTop = true;
    uint32_t _previousTutorialChainId = 0;
    Handle<TutorialModel> _tutorialModel;
};

} // namespace Halberd
