#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
}

namespace Halberd {

class CustomText;
class HB_StandardButton;
class PlayerSessionModel;

/// Shows the soft error that the game server last answered with. Its button closes it and, when the request asked
/// for it, leaves for another application state.
class SoftErrorPopup : public BasePopup<SoftErrorPopup>
{
    DECLARE_TYPE(SoftErrorPopup, BasePopup);

public:
    static void Describe(TypeBuilder<SoftErrorPopup>& type);

    int Priority() const override { return PopupPriority::VERY_HIGH; }

    void RefreshAll();

protected:
    /// A popup that derives from this one may restyle them.
    virtual void SetTitle(const std::string& title);
    virtual void SetDescription(const std::string& description);

private:
    void Initialize() override;
    void OnContinue(int);

    Handle<CustomText> _title;
    Handle<CustomText> _description;
    Handle<Image> _portrait;
    Handle<HB_StandardButton> _validateButton;
    Handle<PlayerSessionModel> _playerSessionModel;
};

/// One line that its opener gives and takes away, such as while the connection is low.
class LoadingServerPopup final : public BasePopup<LoadingServerPopup, std::string>
{
    DECLARE_TYPE(LoadingServerPopup, BasePopup);

public:
    static void Describe(TypeBuilder<LoadingServerPopup>& type);

    int Priority() const override { return PopupPriority::HIGH; }

private:
    void Initialize() override;

    Handle<CustomText> _title;
};

} // namespace Halberd
