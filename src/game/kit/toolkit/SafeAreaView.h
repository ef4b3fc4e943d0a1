#pragma once

#include "base/math/Rect.h"
#include "base/types/Enum.h"
#include "framework/tessel/AbstractView.h"

namespace Engine {
class RectTransform;
}

namespace Halberd {

class SafeAreaModel;

/// Which of the rectangle's sides keep out of what the screen hides.
enum class SafeAreaMode
{
    FULL = 0,
    JUST_HORIZONTAL = 1, ///< The left and the right side: the rectangle keeps its full height.
    JUST_VERTICAL = 2,   ///< The bottom and the top side: the rectangle keeps its full width.
};
ENUM_NAMES(SafeAreaMode, FULL, JUST_HORIZONTAL, JUST_VERTICAL)

/// Anchors its rectangle to the safe area of the screen, and follows it as it changes. Put it on a panel that fills
/// its canvas, so that the panel's content stays clear of notches and rounded corners.
class SafeAreaView final : public Tessel::AbstractView
{
    DECLARE_TYPE(SafeAreaView, AbstractView);

public:
    static void Describe(TypeBuilder<SafeAreaView>& type);

    /// Re-anchors at once.
    void SetSafeAreaMode(SafeAreaMode mode);

private:
    void Initialize() override;
    void OnDestroy() override;

    void ApplySafeArea();

    SafeAreaMode _safeAreaMode = SafeAreaMode::FULL;
    Handle<SafeAreaModel> _safeAreaModel;
    Handle<Engine::RectTransform> _rectTransform;
    Rect _currentSafeArea;
};

} // namespace Halberd
