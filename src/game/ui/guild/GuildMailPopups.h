#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Halberd {

class CheckBoxWidget;
class ConstantsConfigModel;
class GuildModel;
class HB_StandardButton;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class ProfanityCheckerModel;
class PvpModel;
struct ProfanityCheckerResponse;

/// The guild leader's mail, to one member or to the members of chosen ranks. The text passes the profanity check and
/// goes out once; the title and subtitle go as text keys, so that each recipient reads them in their own language.
class GuildMailPopup final : public BasePopup<GuildMailPopup>
{
    DECLARE_TYPE(GuildMailPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildMailPopup>& type);

    /// To all members of the checked ranks.
    void SetPopup();

    /// To one member.
    void SetPopup(const std::string& guildMemberId);

    /// The members of the checked ranks, in the guild's order; never the leader.
    std::vector<std::string> Recipients() const;

private:
    void Initialize() override;
    void OnDestroy() override;
    Task<> ResetAtEndOfFrame();
    void CheckValidate();
    void OnSendLocked(int);
    void OnValidateClicked(int);
    void OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response);
    void SendMail();
    void ShowFloatingText(std::string_view key) const;

    Handle<SceneObject> _guildMessageContainer;
    Handle<SceneObject> _directMessageContainer;
    std::vector<Handle<CheckBoxWidget>> _checkBoxWidgets;
    Handle<PlayerPortraitWidget> _playerPortraitWidget;
    Handle<Text> _playerNameText;
    Handle<Text> _rankText;
    Handle<HB_StandardButton> _validateButton;
    Handle<InputField> _inputField;

    Handle<GuildModel> _guildModel;
    Handle<PvpModel> _pvpModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ProfanityCheckerModel> _profanityCheckerModel;
    bool _isDirectMessage = false;
    std::string _guildMemberId;
};

} // namespace Halberd
