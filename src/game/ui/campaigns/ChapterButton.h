/*
 * A campaign chapter button declared as an indexed button with four states of its own; it
 * overrides the base's state setup and state change hooks, and holds the number, lock icon, sprite
 * and tweens that make up its look.
 */
#pragma once

#include "base/math/Vector.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class ScaleMotionTween;
class SizeDeltaMotionTween;

/// A chapter of the campaign's header. Selected, it grows and lights up.
class ChapterButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(ChapterButton, HB_AbstractIndexedButton);

public:
    // Two independent facts, selected and locked, are crossed here, so a locked chapter can also
    // be the selected one.
    enum class ChapterButtonStateEnum
    {
        NORMAL,
        SELECTED,
        LOCK,
        LOCK_SELECTED
    };

    static void Describe(TypeBuilder<ChapterButton>& type);

    void RefreshTextColor(bool isChapterComplete);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    Handle<CustomText> _chapterNumber;
    Handle<Image> _lockIcon;
    Ref<Sprite> _selectedBackground;
    Handle<SizeDeltaMotionTween> _tweenSize;
    Handle<ScaleMotionTween> _lightSelectMotionTween;
    Vector2 _originalSize;
};
// The names repeat the enumerators, so a state added above has to be added here too.
ENUM_NAMES(ChapterButton::ChapterButtonStateEnum, NORMAL, SELECTED, LOCK, LOCK_SELECTED)

} // namespace Halberd
