#pragma once

#include "framework/popups/BasePopup.h"
#include "game/data/guild/war/GuildPvpState.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class GuildModel;
class GuildsConfigModel;
class HB_AbstractIndexedButton;
class TranslateTextView;

/// The phases of a guild war, as the information popup explains them.
enum class GuildWarPhase
{
    TERRITORY_WAR = 0,
    ENLISTMENT_PHASE = 1,
    ASSAULT_PHASE = 2,
};
ENUM_NAMES(GuildWarPhase, TERRITORY_WAR, ENLISTMENT_PHASE, ASSAULT_PHASE)

/// Explains the three phases of a guild war, one at a time, opening on the phase that the own guild's war is in.
class GuildInfoPopup final : public BasePopup<GuildInfoPopup>
{
    DECLARE_TYPE(GuildInfoPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildInfoPopup>& type);

    struct BackgroundAssets
    {
        static void Describe(TypeBuilder<BackgroundAssets>& type);

        std::string imageUrl;
        GuildWarPhase state = GuildWarPhase::TERRITORY_WAR;
    };

    struct GuildInfoData
    {
        std::string HeadingKey;
        std::string BodyKey;
    };

    /// The phase shown first for a war in this state.
    static GuildWarPhase SetDefaultState(GuildPvpState state);

    GuildWarPhase SelectedItem() const { return _selectedItem; }

private:
    void Initialize() override;
    void RefreshTexts();
    void UpdateBackgroundImage();
    void OnGuildInfoSelectorButtonClick(int index);

    Handle<BasicHeaderWidget> _heading;
    std::vector<Handle<HB_AbstractIndexedButton>> _infoButtons;
    Handle<BasicHeaderWidget> _infoHeading;
    Handle<TranslateTextView> _infoDescription;
    Handle<Image> _backgroundAsset;
    std::vector<BackgroundAssets> _backgroundAssets;
    std::vector<Ref<Sprite>> _backgroundImages;
    std::vector<GuildInfoData> _guildInfoData;
    GuildWarPhase _selectedItem = GuildWarPhase::TERRITORY_WAR;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
};

} // namespace Halberd
