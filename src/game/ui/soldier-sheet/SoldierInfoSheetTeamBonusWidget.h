#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class SoldiersConfigModel;
class TeamBonusConfig;
class TeamBonusTierDescriptionWidget;
class TeamBonusWidget;

/// One team bonus of the info sheet: its icon, its name over the faction or trait it counts, and its three tiers, all
/// shown as reached.
class SoldierInfoSheetTeamBonusWidget final : public Component
{
    DECLARE_TYPE(SoldierInfoSheetTeamBonusWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierInfoSheetTeamBonusWidget>& type);

    /// Once, before the first SetTeamBonus.
    void Init();
    void SetTeamBonus(const TeamBonusConfig& config, Ref<Sprite> icon, std::string_view factionName);
    void SetupTitle(const TeamBonusConfig& config, std::string_view factionName);
    /// The name key of the layer that the bonus counts, or empty, with an error line, for a layer that is not known.
    std::string GetLocKey(const TeamBonusConfig& config) const;
    void Hide(bool hide);

    /// Lower case with the first letter of each word in upper case, by the current culture's rules.
    static std::string ToTitleCase(std::string_view text);

private:
    Ref<Template> formationBonusTemplate;
    Handle<SceneObject> formationBonusRoot;
    Handle<Text> title;
    Handle<Text> subtitle;
    Handle<TeamBonusTierDescriptionWidget> tier1Widget;
    Handle<TeamBonusTierDescriptionWidget> tier2Widget;
    Handle<TeamBonusTierDescriptionWidget> tier3Widget;

    Handle<TeamBonusWidget> teamBonusWidget;
    Handle<SoldiersConfigModel> soldiersConfigModel;
    std::string stringBuilder;
};

} // namespace Halberd
