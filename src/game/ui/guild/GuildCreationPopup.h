#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Dropdown;
class InputField;
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

class ConstantsConfigModel;
class GuildModel;
class GuildPortraitPoolWidget;
class GuildsConfigModel;
class HB_TitlePriceButton;
class ItemsConfigModel;
class OnOffWidget;
class PlayerProgressionModel;
class ProfanityCheckerModel;
struct ProfanityCheckerResponse;
class UIModel;

/// The form that founds a guild, or edits the player's own: name, description, message of the day, who may join, the
/// country and the portrait. The texts pass the profanity check before anything is sent, and founding costs gold.
class GuildCreationPopup final : public BasePopup<GuildCreationPopup>
{
    DECLARE_TYPE(GuildCreationPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildCreationPopup>& type);

    /// The name and the description are written and a country is chosen.
    bool AreMandatoryFieldsOK() const;
    bool HasAnythingToApply() const;
    uint32_t CurrentPortraitId() const { return _currentPortraitId; }

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitializeLocationDropdown();
    void RefreshAll();
    void RefreshPortraits();
    void RefreshValidateButtonState();
    void OnPortraitTileClicked(uint32_t portraitId);
    void UpdateGuildName(const std::string& text);
    void UpdateGuildDescription(const std::string& text);
    void UpdateMOD(const std::string& text);
    void ChangeApplicationStatus(bool);
    void ProfanityCheckBeforeCreationGuild(int);
    void OnProfanityChecked(Object* sender, const ProfanityCheckerResponse& response);
    void CreateGuild();
    void OnLockedClick(int);
    void OnNotEnoughClick(int);
    void ShowLoadingScreen(bool isShown);
    void OnGuildCreationProcessDone(bool success);
    void OnGuildEditProcessDone();
    void OnGuildHubInfoUpdatedHandler();
    void OnClosePopup(IPopup& popup);
    int Constant(uint32_t id) const;
    int CreationCost() const;

    /// Drops a forbidden character as it is typed, and writes the result back into the field.
    static std::string Filtered(InputField& field, const std::string& text);

    Handle<HB_TitlePriceButton> _validateButton;
    Handle<InputField> _guildName;
    Handle<InputField> _messageOfTheDay;
    Handle<InputField> _guildDescription;
    Handle<Text> _guildNamePlaceholder;
    Handle<Text> _motdPlaceholder;
    Handle<Text> _guildDescriptionPlaceholder;
    Handle<OnOffWidget> _applicationStatus;
    Handle<GuildPortraitPoolWidget> _tilePool;
    Handle<Text> _title;
    Handle<RectTransform> _portraitParentRect;
    Handle<Dropdown> _locationDropdown;
    float _initialYPos = -50;
    float _yDelta = 90;
    float _leftXPos = 52;
    float _rightXPos = 159;
    float _oddRowOffset = 45;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<GuildModel> _guildModel;
    Handle<UIModel> _uiModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<ProfanityCheckerModel> _profanityCheckerModel;

    bool _hasNameChanged = false;
    bool _hasDescriptionChanged = false;
    bool _hasPortraitChanged = false;
    bool _hasModChanged = false;
    bool _isStatusChanged = false;
    bool _isApplicationOpen = true;
    uint32_t _currentPortraitId = 0;
    uint32_t _pendingSelectedPortraitId = 0;
};

} // namespace Halberd
