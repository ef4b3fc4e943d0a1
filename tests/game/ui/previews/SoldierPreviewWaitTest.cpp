/*
 * Checks that WaitForSoldierPreview hands over a standing preview at once and otherwise leaves a
 * listener on the model's ready signal. The listeners write to `heard`, which shows who was called
 * and in what order.
 */
#include "game/ui/previews/SoldierPreviewWait.h"

#include "game/data/previews/UISoldiersModel.h"
#include "game/data/soldiers/SoldierConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Halberd {
namespace {

/// Two screens, each waiting for one preview, as the result, gacha and unlock screens do.
class SoldierPreviewWaitTest : public testing::Test
{
protected:
    // The screen identifies the listener, which is how a later wait can replace an earlier one.
    // The name is captured by copy because the signal may fire after this call has returned.
    Signal<UISoldier&>::Listener Hears(const Ref<Object>& screen, std::string name)
    {
        return {screen.Get(), [this, name](UISoldier& preview) {
                    heard.push_back(name + " " + std::to_string(preview.SoldierId()));
                }};
    }

    static Ref<UISoldier> Preview(uint32_t id)
    {
        const Ref<UISoldier> preview = New<UISoldier>();
        preview->soldierConfig = New<SoldierConfig>();
        preview->soldierConfig->id = id;
        return preview;
    }

    const Ref<UISoldiersModel> previews = New<UISoldiersModel>();
    // Plain objects stand in for the screens, since only their identity counts here.
    const Ref<Object> results = New<UISoldier>();
    const Ref<Object> gacha = New<UISoldier>();
    std::vector<std::string> heard;
};

TEST_F(SoldierPreviewWaitTest, APreviewThatStandsAlreadyIsHandedOverAtOnceAndNothingWaits)
{
    const Ref<UISoldier> standing = Preview(7);
    previews->AddSoldier(7, standing);
    EXPECT_TRUE(WaitForSoldierPreview(*previews, 7, Hears(results, "results")));
    EXPECT_EQ(heard, (std::vector<std::string>{"results 7"}));

    previews->onSoldierPreviewReady.Execute(*standing);
    EXPECT_EQ(heard.size(), 1u) << "no wait was left behind";
}

TEST_F(SoldierPreviewWaitTest, AMissingPreviewIsWaitedForOnceAScreensLaterWaitReplacingItsEarlierOne)
{
    EXPECT_FALSE(WaitForSoldierPreview(*previews, 7, Hears(results, "results")));
    EXPECT_FALSE(WaitForSoldierPreview(*previews, 8, Hears(gacha, "gacha")));
    EXPECT_FALSE(WaitForSoldierPreview(*previews, 9, Hears(results, "results again")));
    EXPECT_TRUE(heard.empty());

    // The signal is not filtered by soldier: gacha asked for 8 and still hears 9. The replaced
    // "results" wait stays silent, and its successor comes after gacha.
    previews->onSoldierPreviewReady.Execute(*Preview(9));
    EXPECT_EQ(heard, (std::vector<std::string>{"gacha 9", "results again 9"}));
}

} // namespace
} // namespace Halberd
