#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Text;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

class GuildModel;
class HB_StandardIconButton;
class PlayerSessionModel;

/// The bar above the guild war's screens: the soldiers that the war has unlocked out of all of the player's, the
/// war's progression, and the way to the war company.
class GuildWarHeaderView final : public VantorComplientView
{
    DECLARE_TYPE(GuildWarHeaderView, VantorComplientView);

public:
    static void Describe(TypeBuilder<GuildWarHeaderView>& type);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void InitializationComplete();
    void ApplicationStateChangedHandler(StateController* from, StateController& to);
    void CheckViewActivate(const StateController& state);
    void RefreshCollectionData();

    void OnChatButtonClicked(int) {}
    void OnGuildProgressionButtonClicked(int);
    void OnCollectionButtonClicked(int);

    Handle<SceneObject> _root;
    Handle<HB_StandardIconButton> _chatButton;
    Handle<HB_StandardIconButton> _guildProgressionButton;
    Handle<HB_StandardIconButton> _collectionButton;
    Handle<Text> _nbCollectionMaxText;
    Handle<Text> _nbCollectionCurrentText;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
