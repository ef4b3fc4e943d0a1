#pragma once

#include "base/signals/Signal.h"
#include "framework/popups/BasePopup.h"
#include "game/data/ui/ButtonStateEnum.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Halberd {

class HB_StandardButton;

/// The text entry of the guild chat where the game has no on-screen keyboard. It hands its text over once.
class EditorGuildMessagePopup final : public BasePopup<EditorGuildMessagePopup>
{
    DECLARE_TYPE(EditorGuildMessagePopup, BasePopup);

public:
    static void Describe(TypeBuilder<EditorGuildMessagePopup>& type);

    int Priority() const override { return PopupPriority::MID; }

    /// The chat's own limit, which the device keyboard has too.
    void SetCharacterLimit(int maxCharacters);

    /// Takes the typed text.
    Signal<const std::string&> SendChatMessage;

private:
    void Initialize() override;
    void OnDestroy() override;

    void UpdateInputs(ButtonStateEnum state, bool locked);
    void OnUpdateMessage(const std::string& value);
    void OnValidateNameClicked(int state);

    Handle<Text> _title;
    Handle<HB_StandardButton> _sendButton;
    Handle<InputField> _inputField;
};

} // namespace Halberd
