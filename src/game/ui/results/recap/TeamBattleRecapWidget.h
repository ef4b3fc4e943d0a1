#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/TextReadings.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Material;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;

/// One soldier's line in a column of the battle recap: portrait, names, kills, figure, figure per second and gauge.
class TeamBattleRecapRowWidget final : public Component
{
    DECLARE_TYPE(TeamBattleRecapRowWidget, Component);

public:
    static void Describe(TypeBuilder<TeamBattleRecapRowWidget>& type);

    static constexpr char PER_SECOND[] = "/s";
    static constexpr float ALPHA_DEAD_SOLDIER = 0.25f;
    static constexpr float ALPHA_ALIVE_SOLDIER = 0.4f;

    /// A negative kill count or figure per second hides that column.
    void SetContent(const ReadableText& firstName, const ReadableText& secondName, Ref<Sprite> soldierSprite,
                    int enemyKilled, float value, float valuePerSecond, float percent, Color color, bool isDead,
                    bool isMVP, bool isGuest);

private:
    void SetKills(int enemyKilled);

    Handle<Image> _soldierImage;
    Handle<Image> _soldierDeadImage;
    Handle<Image> _gaugeImage;
    Handle<Image> _backgroundImage;
    Handle<CustomText> _soldierFirstNameText;
    Handle<CustomText> _soldierSecondNameText;
    Handle<CustomText> _valueText;
    Handle<CustomText> _valuePerSecondText;
    Handle<SceneObject> _mvpGO;
    Handle<SceneObject> _guestGO;
    Ref<Template> _killTemplate;
    Handle<SceneObject> _killContainer;
    Ref<Material> _desaturateMaterial;

    Ref<Material> _desaturateMaterialInstance;
    std::vector<Handle<SceneObject>> _killIcons;
};

/// One team's column of the battle recap, at most a team's size of rows, reused from tab to tab.
class TeamBattleRecapWidget final : public Component
{
    DECLARE_TYPE(TeamBattleRecapWidget, Component);

public:
    static void Describe(TypeBuilder<TeamBattleRecapWidget>& type);

    /// Hides every row.
    void Clear();

    /// The next row filled is the first again; the rows keep showing until then.
    void Refresh() { _index = 0; }

    /// Ignored once the column holds a team's size of rows. The power is not shown.
    void SetRow(const ReadableText& firstName, const ReadableText& secondName, Ref<Sprite> soldierSprite, int power,
                int enemyKilled, float value, float valuePerSecond, float percent, Color color, bool dead, bool isMVP,
                bool isGuest);

    int RowCount() const { return static_cast<int>(_rows.size()); }

private:
    Handle<SceneObject> _teamRowRoot;
    Ref<Template> _teamRowTemplate;

    std::vector<Handle<TeamBattleRecapRowWidget>> _rows;
    int _index = 0;
};

} // namespace Halberd
