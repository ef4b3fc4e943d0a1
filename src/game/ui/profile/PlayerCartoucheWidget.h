#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class PlayerPortraitWidget;

/// A player's name plate: the portrait, the name, and the guild in green when it is the viewer's own.
class PlayerCartoucheWidget final : public Component
{
    DECLARE_TYPE(PlayerCartoucheWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerCartoucheWidget>& type);

    /// Makes the portrait, once.
    void Init();
    void SetPlayerCartouche(const std::string& playerId, const std::string& name, const std::string& guildName,
                            bool isInSameGuild, Ref<Sprite> playerPortrait, Ref<Sprite> rankOutline,
                            Ref<Sprite> rankIcon, int level);

    PlayerPortraitWidget* playerPortrait() const;

private:
    Handle<CustomText> _playerName;
    Handle<CustomText> _guildName;
    Ref<Template> _playerPortraitTemplate;
    Handle<PlayerPortraitWidget> _playerPortrait;
};

} // namespace Halberd
