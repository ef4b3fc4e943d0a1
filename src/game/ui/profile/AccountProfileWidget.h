#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;
class PlayerProgressionModel;

/// The summary card of one account, for a choice between two: its name, level, experience, soldiers and best soldier's
/// power, under a title, with the button that picks it.
class AccountProfileWidget final : public Component
{
    DECLARE_TYPE(AccountProfileWidget, Component);

public:
    static void Describe(TypeBuilder<AccountProfileWidget>& type);

    /// Acts once.
    void Init();
    void SetProfile(const std::string& username, const PlayerProgressionModel& progression,
                    const std::string& titleLocalizationKey);

    /// The text of the card, as SetProfile writes it.
    static std::string SumUp(const std::string& username, const PlayerProgressionModel& progression);

    Signal<>& profileSelected() { return _profileSelected; }

private:
    void OnProfileSelected(int);

    Handle<CustomText> _profileTitle;
    Handle<CustomText> _profileSumUp;
    Handle<HB_StandardButton> _selectButton;
    Signal<> _profileSelected;
    bool _initialized = false;
};

} // namespace Halberd
