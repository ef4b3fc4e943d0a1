/*
 * Fills one objective row twice while it stays on screen and counts the reward tiles that can be
 * seen each time. It guards the second filling, where tiles left from the first must go and the
 * remaining one must be revealed again.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/objectives/ObjectiveUIData.h"
#include "game/ui/items/ItemTileWidget.h"
#include "game/ui/results/objectives/ObjectiveWidgets.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// A row of the game's content, on screen as the objectives list holds it.
class ObjectiveRow : public GameTest
{
protected:
    ObjectiveRow()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        SceneObject& row = Instantiate(*Resources::Load<Template>("UI/Results/ObjectiveRow"));
        _row = &row.RequireComponent<ObjectiveWidget>();
        // Called once, before the first SetContent, which relies on the row being set up.
        _row->Initialize();
    }

    // The three reward lists grow together, one entry per reward at the same index. Two rewards
    // give the item ids 100 and 101, each with a quantity of 20.
    static ObjectiveUIData Duty(int rewards)
    {
        ObjectiveUIData data;
        data.id = 7;
        data.quantity = 1;
        for (int index = 0; index < rewards; ++index) {
            data.rewardSprites.push_back(nullptr);
            data.rewardQuantities.push_back(20);
            data.rewardItemIds.push_back(100 + index);
        }
        return data;
    }

    /// The reward tiles a player can see.
    int ShownRewards() const
    {
        const auto tiles =
            _row->Owner().Find("RewardsArea")->GetComponentsInChildren<ItemTileWidget>(Inactive::INCLUDE);
        // A tile can be active and still transparent, so its canvas group must be over half
        // opaque. A tile without a group counts as visible.
        return static_cast<int>(std::ranges::count_if(tiles, [](const ItemTileWidget* tile) {
            const auto* group = tile->Owner().GetComponent<CanvasGroup>();
            return tile->Owner().IsActiveInHierarchy() && (!group || group->Alpha() > 0.5f);
        }));
    }

    Handle<ObjectiveWidget> _row;
};

TEST_F(ObjectiveRow, RevealsItsRewardsWhenFilledAgainWhileOnScreen)
{
    _row->SetContent(Duty(2), false);
    RunSeconds(3);
    EXPECT_EQ(ShownRewards(), 2);

    // After a claim the list fills the rows it shows again, in place.
    _row->SetContent(Duty(1), false);
    // Time for the reveal to finish, since a tile that is still fading in would not be counted.
    RunSeconds(3);
    EXPECT_EQ(ShownRewards(), 1);
}

} // namespace
} // namespace Testing
