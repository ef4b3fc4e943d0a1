#pragma once

#include "engine/scene/Component.h"
#include "game/data/abilities/TeamBonusConfig.h"

namespace Engine {
class Animator;
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Halberd {

/// One team bonus on the battle panel: its icon on the background of its type and tier, lit while the bonus acts and
/// flashed when it does.
class TeamBonusBattleWidget final : public Component
{
    DECLARE_TYPE(TeamBonusBattleWidget, Component);

public:
    static void Describe(TypeBuilder<TeamBonusBattleWidget>& type);

    /// `activatedIndex` is the colour tier of the bonus, which picks its background and its icon's material.
    void SetTeamBonusWidget(std::string newTeamBonusId, Ref<Engine::Sprite> iconSprite, TeamBonusType teamBonusType,
                            int activatedIndex, Ref<Engine::Sprite> flaresSprite);
    void SetActive();
    void SetInactive();
    void SetHighlighted();

    std::string TeamBonusId;
    int tier = 0;

private:
    Ref<Engine::Material> GetThresholdMaterial(int activatedIndex) const;
    Ref<Engine::Sprite> GetBackgroundSprite(TeamBonusType teamBonusType, int activatedIndex) const;

    std::vector<Ref<Engine::Sprite>> factionBackground;
    std::vector<Ref<Engine::Sprite>> traitBackground;
    Ref<Engine::Sprite> factionShadow;
    Ref<Engine::Sprite> traitShadow;
    std::vector<Ref<Engine::Material>> tierMaterial;
    Handle<Engine::Animator> animator;
    Handle<Engine::Image> icon;
    Handle<Engine::Image> background;
    Handle<Engine::Image> shadow;
    Handle<Engine::Image> flares;
};

} // namespace Halberd
