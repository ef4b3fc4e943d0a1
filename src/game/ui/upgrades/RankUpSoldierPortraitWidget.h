#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class SoldierRankWidget;

/// The soldier's bust on the rank-up popup, with its faction and its stars, and a halo on the star of the rank that
/// the upgrade reaches.
class RankUpSoldierPortraitWidget final : public Component
{
    DECLARE_TYPE(RankUpSoldierPortraitWidget, Component);

public:
    static void Describe(TypeBuilder<RankUpSoldierPortraitWidget>& type);

    void SetSoldierPortrait(Ref<Sprite> portrait, Ref<Sprite> factionIcon, int rank);
    /// Puts the halo over the star of that rank; a rank below 1 hides it.
    void HighllightRank(int rank);

private:
    Handle<Image> _portrait;
    Handle<Image> _faction;
    Handle<SoldierRankWidget> _rank;
    Handle<Image> _highlight;
};

} // namespace Halberd
