#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

/// A soldier's rank as stars on five slots: ranks 1 to 5 fill the slots, and ranks 6 to 10 turn the stars one by one
/// into enhanced stars, which stand before the others.
class SoldierRankWidget final : public Component
{
    DECLARE_TYPE(SoldierRankWidget, Component);

public:
    static constexpr int NUMBER_STARS = 5;

    static void Describe(TypeBuilder<SoldierRankWidget>& type);

    SoldierRankWidget();

    /// `isUnlocked` chooses the filled or the empty look of ranks 1 to 5.
    void SetRank(bool isUnlocked, int rank);
    /// The slot of a rank of 1 or more, once a rank has been shown.
    RectTransform& getRankTransform(int rank) const;
    void SetColorOneToFiveLockedSameRank(Color color) { _oneToFiveColorLockedSameRank = color; }
    /// Keeps the enhanced stars that the rank needs and destroys the others, the last first.
    void DeleteUnusedStars(int rank);

    /// The rank last shown.
    int Rank() const { return _rank; }

    Ref<Sprite> unlockedRankIcon;
    Ref<Sprite> lockedRankIcon;
    Ref<Template> enhancedStarTemplate;

private:
    void TakeStarImages();
    void EnsureEnhancedStar(int position);

    /// The slots' images, taken on first use.
    std::array<Handle<Image>, NUMBER_STARS> _rankIconImages;
    std::vector<Handle<SceneObject>> _extraStars;
    Color _oneToFiveColorUnlocked;
    Color _oneToFiveColorLocked;
    Color _oneToFiveColorLockedSameRank;
    Color _sixToTenColorLocked;
    int _rank = 0;
};

} // namespace Halberd
