#pragma once

#include "framework/popups/BasePopup.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Halberd {

class ConstantsConfigModel;
class DateModel;
class GuildModel;
class ItemsConfigModel;
class PlayerProgressionModel;
class SoldierCollectionTileWidget;
class SoldiersConfigModel;
class TimeModel;

/// The player's running token request: the soldier, the tokens received against those the request may collect, and
/// the time left.
class GuildTokenRequestPopup final : public BasePopup<GuildTokenRequestPopup>
{
    DECLARE_TYPE(GuildTokenRequestPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildTokenRequestPopup>& type);

    void RefreshAll();

private:
    void Initialize() override;
    void OnDestroy() override;

    void ClockTickedHandler();
    /// Whole seconds to the end of the player's request; 0 without one.
    int RemainingSeconds() const;

    Handle<SoldierCollectionTileWidget> _soldierWidget;
    Handle<Text> _description;
    Handle<Text> _currentTokenAmount;
    Handle<Text> _totalTokenAmount;
    Handle<Text> _timer;
    Handle<Image> _tokenGauge;
    Handle<Image> _tokenImage;

    Handle<GuildModel> _guildModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<DateModel> _dateModel;
    Handle<TimeModel> _timeModel;
};

} // namespace Halberd
