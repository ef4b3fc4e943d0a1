#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class BattleTechWidget;
class ItemPoolWidget;
class MissionObjectiveBigWidget;

class CustomText;
class TextGlitchAppear;
class UIChromaticBehaviour;

/// One enemy of the selected mission: portrait, level and status. A locked mission shows it through interference.
class NewEnemyTileWidget final : public Component
{
    DECLARE_TYPE(NewEnemyTileWidget, Component);

public:
    static void Describe(TypeBuilder<NewEnemyTileWidget>& type);

    void SetEnemytile(Ref<Sprite> portrait, bool isBoss, const std::string& level, const std::string& status,
                      bool unlocked);

    /// The parts of the tile, not its own object.
    void Show(bool shouldShow);

private:
    Handle<Image> portraitImage;
    Handle<Image> background;
    Handle<CustomText> levelLabel;
    Handle<CustomText> statusLabel;
    Handle<UIChromaticBehaviour> chromaticBehaviour;
    Handle<Image> lockedGlow;
};

/// The selected mission of a mission choice screen, laid out as the screen computed it: name, arena, recommended
/// power, enemies, objectives, rewards, battle techs, and the buttons or the reason why it cannot be played.
class DetailledMissionTileWidget final : public Component
{
    DECLARE_TYPE(DetailledMissionTileWidget, Component);

public:
    static void Describe(TypeBuilder<DetailledMissionTileWidget>& type);

    void Init();

    void SetDetailedTile(const std::string& missionName, const std::string& arenaName, int recommendedPower,
                         const std::string& numberOfEnnemies);

    /// An empty text shows the buttons.
    void SetLockedDetails(const ReadableText& lockedText);

    void SetEnemy(int index, Ref<Sprite> portrait, bool isBoss, const std::string& status, const std::string& level,
                  bool unlocked);
    void HideEnemy(int index);
    int GetNumberOfEnnemytiles() const;

    /// The mask and the time are kept while the objectives are hidden, so that showing them shows them current.
    void SetObjectives(bool shouldDisplay, int objectivesCount, const std::string& timeObjective);

    /// One amount when both are equal. `mask` is the tile's style.
    void SetRewardTile(int index, Ref<Sprite> icon, int minQuantity, int maxQuantity, uint32_t itemId, int mask,
                       bool isUnlocked);
    void RewardsEndOfRefresh(int length);

    BattleTechWidget& BattleTech() const;
    void SetBattleTechVisible();

private:
    Handle<CustomText> missionName;
    Handle<TextGlitchAppear> missionNameGlithAppear;
    Handle<CustomText> arenaName;
    Handle<CustomText> recommendedPower;
    Handle<CustomText> numberOfEnemies;
    std::vector<Handle<NewEnemyTileWidget>> enemyTiles;
    Handle<SceneObject> buttonParent;
    Handle<Text> lockedText;
    Handle<SceneObject> lockedTextBackground;
    Handle<Image> topRewardLine;
    Handle<Image> bottomRewardLine;
    Handle<ItemPoolWidget> rewardPool;
    Handle<MissionObjectiveBigWidget> missionObjectiveWidget;
    Handle<BattleTechWidget> battleTechWidget;
    bool _isInitialized = false;
};

} // namespace Halberd
