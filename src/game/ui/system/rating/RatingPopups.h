#pragma once

#include "game/ui/popups/dialogs/BaseDialogs.h"

namespace Engine {
class Image;
}

namespace Halberd {

class HB_RatingWidget;

/// Asks the player to rate the game in the platform's store: now, later or never.
class StoreRatingPopup final : public BasePopup<StoreRatingPopup>
{
    DECLARE_TYPE(StoreRatingPopup, BasePopup);

public:
    static void Describe(TypeBuilder<StoreRatingPopup>& type);

    static const std::string& PicturePath();

    static constexpr char SIMULATED_TEXT[] =
        "If you enjoy this app, would you mind taking a moment to rate it ?\nIt won't "
        "take more than a minute.\nThanks for your support!";

private:
    void Initialize() override;
    void OnUpdate() override;

    void OnNever(int);
    void OnLater(int) { Close(); }
    void OnNow(int);

    Handle<HB_StandardButton> _buttonNever;
    Handle<HB_StandardButton> _buttonLater;
    Handle<HB_StandardButton> _buttonNow;
    Handle<Image> _picture;

    // Set by hand while the rating is simulated.
    bool _test = false;
    bool _reset = false;
    bool _setText = false;
    std::string _text;
};

/// A question answered with stars, which must be touched before the confirm button unlocks. A tutorial step opens it
/// by its name.
class InGameQuestionPopup final : public BaseYesNoPopup<InGameQuestionPopup>
{
    DECLARE_TYPE(InGameQuestionPopup, BaseYesNoPopup);

public:
    static void Describe(TypeBuilder<InGameQuestionPopup>& type);

    int Priority() const override { return PopupPriority::HIGH; }

    bool HasBeenSelected() const { return _hasBeenSelected; }

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnRatingClicked(int count);
    void HighlightStars(int);
    void OnHideStarted(IPopup&);

    Handle<CustomText> _stronglyDisagree;
    Handle<CustomText> _stronglyAgree;
    Handle<HB_RatingWidget> _ratingWidget;
    bool _hasBeenSelected = false;
};

} // namespace Halberd
