#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "game/data/kinds/GameMode.h"
#include "game/data/pvp/PvpHubProgressData.h"
#include "game/kit/toolkit/progress-line/Line.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;
class HB_BaseButton;
class HB_StandardButton;
class PvpHubLeaderboardPopulator;
struct PvpHubTopPlayersData;

using ProgressLine::Connector;
using ProgressLine::Side;

/// One look of a node of the season's line: it shows only for the data of its state.
class PvpHubProgressNodeBaseStatePopulator : public Component
{
    DECLARE_TYPE(PvpHubProgressNodeBaseStatePopulator, Component);

public:
    static void Describe(TypeBuilder<PvpHubProgressNodeBaseStatePopulator>& type);

    void TryPopulate(const PvpHubProgressNodeData& data);

protected:
    virtual PvpHubProgressNodeData::StateType TargetState() const = 0;
    void OnStart() override;
    virtual void Populate(const PvpHubProgressNodeData& data);
    virtual void HandleClick(int state);
    void OnDestroy() override;

    Handle<SceneObject> _root;
    Handle<CustomText> _pointsText;
    Handle<Image> _pointsIcon;
    Handle<HB_BaseButton> _button;
    PvpHubProgressNodeData LastPopulatedData;
};

/// The player's own place between two ranks, with their points.
class PvpHubProgressNodeCurrentPopulator final : public PvpHubProgressNodeBaseStatePopulator
{
    DECLARE_TYPE(PvpHubProgressNodeCurrentPopulator, PvpHubProgressNodeBaseStatePopulator);

protected:
    PvpHubProgressNodeData::StateType TargetState() const override
    {
        return PvpHubProgressNodeData::StateType::Current;
    }
    void Populate(const PvpHubProgressNodeData& data) override;
};

/// A rank's look: its icon, name and threshold, and in a solo season the icon of its season reward.
class PvpHubProgressNodeRankPopulator : public PvpHubProgressNodeBaseStatePopulator
{
    DECLARE_TYPE(PvpHubProgressNodeRankPopulator, PvpHubProgressNodeBaseStatePopulator);

public:
    static void Describe(TypeBuilder<PvpHubProgressNodeRankPopulator>& type);

protected:
    void Populate(const PvpHubProgressNodeData& data) override;
    void OnDestroy() override;
    virtual bool ShowRewardIcon(const PvpHubProgressNodeData& data) const = 0;

    Handle<Image> _icon;
    Handle<BasicHeaderWidget> _title;
    Handle<Image> _lootItemIcon;
    GameMode _gameMode = GameMode::PVP;
};

/// A rank the player has reached, with the claim of its milestone.
class PvpHubProgressNodeReachedPopulator final : public PvpHubProgressNodeRankPopulator
{
    DECLARE_TYPE(PvpHubProgressNodeReachedPopulator, PvpHubProgressNodeRankPopulator);

public:
    static void Describe(TypeBuilder<PvpHubProgressNodeReachedPopulator>& type);

protected:
    PvpHubProgressNodeData::StateType TargetState() const override
    {
        return PvpHubProgressNodeData::StateType::Reached;
    }
    bool ShowRewardIcon(const PvpHubProgressNodeData&) const override { return false; }
    void OnStart() override;
    void Populate(const PvpHubProgressNodeData& data) override;
    void OnDestroy() override;

private:
    Handle<Image> _lastReachedIcon;
    Handle<SceneObject> _lastReachedMarker;
    Handle<HB_StandardButton> _claimButton;
    float _lastReachedIconPosYIfClaimed = 8;
    float _lastReachedIconPosYIfNotClaimed = 32;
    Handle<SceneObject> _alreadyReachedMarker;
};

class PvpHubProgressNodeUnreachedPopulator final : public PvpHubProgressNodeRankPopulator
{
    DECLARE_TYPE(PvpHubProgressNodeUnreachedPopulator, PvpHubProgressNodeRankPopulator);

protected:
    PvpHubProgressNodeData::StateType TargetState() const override
    {
        return PvpHubProgressNodeData::StateType::Unreached;
    }
    bool ShowRewardIcon(const PvpHubProgressNodeData&) const override { return true; }
};

/// Hands a node's data to each of its looks.
class PvpHubProgressNodePopulator final : public ProgressLine::Populator<PvpHubProgressNodeData>
{
    DECLARE_TYPE(PvpHubProgressNodePopulator, Populator);

public:
    static void Describe(TypeBuilder<PvpHubProgressNodePopulator>& type);

    const PvpHubProgressNodeData& LastPopulatedData() const { return _lastPopulatedData; }

protected:
    void DoPopulate(const PvpHubProgressNodeData& data) override;

private:
    std::vector<Handle<PvpHubProgressNodeBaseStatePopulator>> _statePopulators;
    PvpHubProgressNodeData _lastPopulatedData;
};

/// A node of the line. An unreached one is smaller, so it joins its neighbours by connectors of its own.
class PvpHubProgressNodeWidget final : public ProgressLine::Node<PvpHubProgressNodePopulator>
{
    DECLARE_TYPE(PvpHubProgressNodeWidget, Node);

public:
    static void Describe(TypeBuilder<PvpHubProgressNodeWidget>& type);

    bool IsConnected() const override;
    Connector& FindValidConnectorFor(Side side) const override;
    Handle<Connector> FindConnector(Side side) const override;
    void DisconnectAll() override;

private:
    bool IsUnreached() const;

    std::vector<Ref<Connector>> _connectorsIfNodeIsUnreached;
};

/// Sets a segment's width and colour.
class PvpHubProgressLinePopulator final : public ProgressLine::Populator<PvpHubProgressLineData>
{
    DECLARE_TYPE(PvpHubProgressLinePopulator, Populator);

public:
    static void Describe(TypeBuilder<PvpHubProgressLinePopulator>& type);

protected:
    void DoPopulate(const PvpHubProgressLineData& data) override;

private:
    Color _activeColor;
    Color _inactiveColor;
    float _widthMax = 100;
    Handle<RectTransform> _transform;
    Handle<Image> _lineImage;

public:
    PvpHubProgressLinePopulator();
};

class PvpHubProgressLineWidget final : public ProgressLine::Node<PvpHubProgressLinePopulator>
{
    DECLARE_TYPE(PvpHubProgressLineWidget, Node);
};

class PvpHubProgressNodesPool final : public TilePoolWidget<PvpHubProgressNodeWidget>
{
    DECLARE_TYPE(PvpHubProgressNodesPool, TilePoolWidget);
};

class PvpHubProgressLinesPool final : public TilePoolWidget<PvpHubProgressLineWidget>
{
    DECLARE_TYPE(PvpHubProgressLinesPool, TilePoolWidget);
};

/// The season's ranks as a scrolled chain of nodes and segments, with the board of the best players at its end. It
/// keeps the player's scroll position over refreshes, and centres the player's node when the screen shows again.
class PvpHubSeasonProgressLine final : public ProgressLine::Line<PvpHubProgressNodeWidget, PvpHubProgressLineWidget>
{
    DECLARE_TYPE(PvpHubSeasonProgressLine, Line);

public:
    static void Describe(TypeBuilder<PvpHubSeasonProgressLine>& type);

    struct ScrollingData
    {
        Vector2 position;
        Vector2 velocity;
    };

    bool TryFocus() override;
    void Clear() override;

    /// A partly filled stretch keeps a little of each colour.
    static constexpr float MIN_SEGMENT_RATIO = 0.25f;
    static constexpr float MAX_SEGMENT_RATIO = 0.75f;

    /// The stretch between two ranks' thresholds: filled when the points reach the second, empty when `isBeyondPoints`
    /// (the first is already past them), else split by a node of the points, which it gives back.
    PvpHubProgressNodeWidget* AddStretch(int fromPoints, int toPoints, int points, bool isBeyondPoints);

    /// Needs the board's populator.
    ProgressLine::ConnectableBehaviour& AddLeaderboard(const PvpHubTopPlayersData& data);
    /// The board as it stands.
    ProgressLine::ConnectableBehaviour& AddLeaderboardEmpty();

    /// Keeps the position for the next rebuild, while asked to.
    void TryStoreScrollingParameters();

    bool isPlayerElite = false;
    bool keepScrollingProgress = false;

protected:
    Component& GetRoutiner() override;
    Task<> RecalculateContentSizeAfterFrame() override;

private:
    Handle<Component> _routiner;
    Handle<SceneObject> _leaderboardRoot;
    /// Fills the arena's board of best players; a line that ends on a board of its own, as the guild season's does,
    /// has none.
    Handle<PvpHubLeaderboardPopulator> _leaderboardPopulator;
    /// What ends the line.
    Handle<ProgressLine::ConnectableBehaviour> _leaderboardWidget;
    std::optional<ScrollingData> _lastScrollingData;
};

} // namespace Halberd
