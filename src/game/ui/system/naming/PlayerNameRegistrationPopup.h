#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class InputField;
}

namespace Halberd {

class CustomText;
class HB_BaseButton;
class HB_StandardButton;
class PlayerModel;
class ProfanityCheckerModel;
struct ProfanityCheckerResponse;

/// The player types a name, which the moderation service checks before it goes to the server. A first registration
/// can only end with a name; a change of name may be closed.
class PlayerNameRegistrationPopup final : public BasePopup<PlayerNameRegistrationPopup>
{
    DECLARE_TYPE(PlayerNameRegistrationPopup, BasePopup);

public:
    static void Describe(TypeBuilder<PlayerNameRegistrationPopup>& type);

    int Priority() const override { return PopupPriority::MID; }

    /// A shorter name keeps the button locked.
    static constexpr int MIN_NAME_LENGTH = 2;

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnValueChanged(const std::string& text);
    void OnValidate(int);
    void OnClose(int) { Close(); }
    void OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response);
    void SetEditable(bool isEditable);

    Handle<CustomText> _title;
    Handle<CustomText> _feedback;
    Handle<HB_StandardButton> _validateButton;
    Handle<InputField> _inputField;
    Handle<HB_BaseButton> _closeButton;
    Handle<ProfanityCheckerModel> _profanityCheckerModel;
    Handle<PlayerModel> _playerModel;
};

} // namespace Halberd
