#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

#include <span>
#include <variant>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class MissionObjectiveWidget;
class PointTileWidget;

/// What a carousel's tile is told beyond its mission and arena; which value means what is the tile's own affair.
using MissionTileArgument = std::variant<int, bool, Ref<Sprite>>;

/// A mission in a mission carousel: its name and arena. A tap raises `onTileClicked` with its index in the carousel.
class AbstractMissionTileWidget : public Component
{
    DECLARE_TYPE(AbstractMissionTileWidget, Component);

public:
    static void Describe(TypeBuilder<AbstractMissionTileWidget>& type);

    virtual void InitMissionTile() {}
    virtual void SetMissionTile(int index, const std::string& missionName, const std::string& arenaName,
                                bool isUnlocked, std::span<const MissionTileArgument> args);

    bool isUnlocked() const { return _isUnlocked; }
    int TileIndex() const { return _tileIndex; }

    Signal<int> onTileClicked;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<CustomText> _missionName;
    Handle<CustomText> _arenaName;

private:
    void OnTapped(int);

    Handle<HB_BaseButton> _tileButton;
    int _tileIndex = 0;
    bool _isUnlocked = false;
};

/// A campaign's mission in the carousel: locked or not, its objectives, an item to find there and a warning.
///
/// Its arguments are, in order: the objective mask (the smallest integer hides the objectives), whether the mission is
/// the active one, the icon of a token it gives (or none), whether it warns, and whether the objectives animate.
class PVEMissionTileWidget final : public AbstractMissionTileWidget
{
    DECLARE_TYPE(PVEMissionTileWidget, AbstractMissionTileWidget);

public:
    static void Describe(TypeBuilder<PVEMissionTileWidget>& type);

    /// The mask that hides the objectives.
    static constexpr int NO_OBJECTIVES = std::numeric_limits<int>::min();

    void InitMissionTile() override;
    void SetMissionTile(int index, const std::string& missionName, const std::string& arenaName, bool isUnlocked,
                        std::span<const MissionTileArgument> args) override;

    /// An empty minimum shows the maximum alone.
    void SetPointTile(const std::string& minAmount, const std::string& maxAmount);
    void HidePointTile();

private:
    Ref<Template> _missionObjectiveTemplate;
    Handle<RectTransform> _missionObjectiveParent;
    Ref<Template> _pointTileTemplate;
    Handle<RectTransform> _pointTileParent;
    Handle<Image> _lockIconImage;
    Handle<Image> _tokenIconImage;
    Handle<SceneObject> _warningSign;
    Handle<Image> _background;
    Handle<PointTileWidget> _pointTile;
    Handle<MissionObjectiveWidget> _missionObjectiveWidget;
};

} // namespace Halberd
