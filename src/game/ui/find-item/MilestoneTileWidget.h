#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
struct MilestoneLocationTileData;

/// The lock over a milestone tile, with what it takes to open it.
class LockedMilestoneWidget final : public Component
{
    DECLARE_TYPE(LockedMilestoneWidget, Component);

public:
    static void Describe(TypeBuilder<LockedMilestoneWidget>& type);

    void SetLocked(const std::string& localisedRequirementText);
    void SetUnlocked();

private:
    void OnCreate() override;

    Handle<CustomText> _textGUI;
    Handle<Image> _iconGUI;
};

/// A milestone on the find-item screen: a game feature that gives the item, with its illustration and title. A tap
/// on an open one hands its type to the screen; a locked one only says that it is not available.
class MilestoneTileWidget final : public VantorComplientView
{
    DECLARE_TYPE(MilestoneTileWidget, VantorComplientView);

public:
    static void Describe(TypeBuilder<MilestoneTileWidget>& type);

    void InitTile(Delegate<void(int)> callback);
    void RefreshTile(const MilestoneLocationTileData& data);
    void UpdateState(bool isLocked, const std::string& requirementText);

    int MilestoneType() const { return _milestoneType; }

private:
    void OnClick(int);
    void OnClickLocked(int);

    Handle<Image> _milestoneIllustration;
    Handle<CustomText> _title;
    Handle<CustomText> _actionTextGUI;
    Handle<HB_BaseButton> _button;
    Handle<LockedMilestoneWidget> _lockWidget;

    int _milestoneType = 0;
    Delegate<void(int)> _callback;
};

} // namespace Halberd
