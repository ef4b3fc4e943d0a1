#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

enum class OnOffStatusEnum
{
    FREE,
    LOCK_ON
};

/// The look of a switch's off side.
enum class OffButtonFeedback
{
    STANDARD_FEEDBACK,
    NEGATIVE_FEEDBACK, ///< Red, for what the player should not turn off lightly.
    SAME_FEEDBACK,     ///< For two choices of equal standing.
};

/// A switch of two buttons, which it makes from one template. It starts on.
class OnOffWidget final : public Component
{
    DECLARE_TYPE(OnOffWidget, Component);

public:
    static void Describe(TypeBuilder<OnOffWidget>& type);

    /// Call it once, before anything else.
    void InitOnOff(OffButtonFeedback offButtonFeedback = OffButtonFeedback::STANDARD_FEEDBACK);
    void SetTitles(const ReadableText& onTitle, const ReadableText& offTitle);

    bool IsOn() const { return _isOn; }
    void RefreshOnOffWidget(bool isOn);
    /// Locking also turns it on.
    void RefreshOnOffStatus(OnOffStatusEnum status);

    /// The player has picked the other side.
    Signal<bool> onButtonClicked;
    /// The player has tapped the off side of a locked switch.
    Signal<> onLockClicked;

private:
    HB_BaseButton& CreateButton(RectTransform& parent) const;
    void Choose(bool isOn);
    void Refresh();

    Ref<Template> _onOffButtonTemplate;
    Handle<RectTransform> _onButtonParent;
    Handle<RectTransform> _offButtonParent;
    Handle<HB_BaseButton> _onButton;
    Handle<HB_BaseButton> _offButton;
    bool _isOn = true;
    OnOffStatusEnum _onOffStatus = OnOffStatusEnum::FREE;
};

} // namespace Halberd
