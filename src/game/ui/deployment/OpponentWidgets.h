#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_StandardButton;
class PlayerPortraitWidget;
struct OpponentData;

/// The card of the opponent that the squad would fight: portrait, name, place on the leaderboard and two orders.
class OpponentInfoWidget final : public Component
{
    DECLARE_TYPE(OpponentInfoWidget, Component);

public:
    static void Describe(TypeBuilder<OpponentInfoWidget>& type);

    /// A place of 0 shows none.
    void Refresh(const OpponentData& opponent);

private:
    Handle<PlayerPortraitWidget> _playerPortraitWidget;
    Handle<CustomText> _name;
    Handle<CustomText> _rank;
    Handle<Image> _order1;
    Handle<Image> _order2;
};

/// The way to the next of the proposed opponents, and one marker per opponent that shows which is chosen.
class CycleOpponentWidget final : public Component
{
    DECLARE_TYPE(CycleOpponentWidget, Component);

public:
    static void Describe(TypeBuilder<CycleOpponentWidget>& type);

    void Refresh(int opponentIndex);

    /// Shows the places of as many markers as there are proposed opponents.
    void SetOpponentCount(int count);

    Signal<> OnOpponentChanged;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnCycleClicked(int);

    Handle<HB_StandardButton> _cycleButton;
    std::vector<Handle<SceneObject>> _opponentMarkers;
    /// The unlit place of each marker, in the same order.
    std::vector<Handle<SceneObject>> _opponentSlots;
};

} // namespace Halberd
