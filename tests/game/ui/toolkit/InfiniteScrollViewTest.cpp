/*
 * Loads a scene that holds a scroll behaviour, lays a grid of capacity 90 over it and checks that
 * the content keeps its height while the view is scrolled through four positions.
 */
#include "game/ui/toolkit/lists/InfiniteScrollView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/ui/toolkit/gallery/GalleryRow.h"
#include "support/engine/TestContent.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

class InfiniteScrollViewTest : public GameTest
{
protected:
    InfiniteScrollViewTest()
    {
        MountTestContent("recycling-grid");
        Global<Scenes>().LoadNow("RecyclingGrid");
        RunFrames();
        behaviour = Global<Scenes>().FindComponent<InfiniteScrollBehaviour>();
    }

    InfiniteScrollBehaviour* behaviour = nullptr;
};

TEST_F(InfiniteScrollViewTest, AGridIsAsLongAsAllItsRowsWhereverItIsScrolled)
{
    const auto list = New<VerticalInfiniteGridScrollView<GalleryRow>>(behaviour, 3);
    list->SetCapacity(90);
    RunFrames(2);
    const RectTransform& content = *behaviour->scroll->content;
    // The height before scrolling is the reference, so the test pins that it stays constant within
    // 0.5, not what its value is.
    const float length = content.SizeDelta().y;
    for (const float position : {0.8f, 0.5f, 0.2f, 0.0f}) {
        behaviour->scroll->SetVerticalNormalizedPosition(position);
        RunFrames(2);
        EXPECT_NEAR(content.SizeDelta().y, length, 0.5f) << position;
    }
}

} // namespace
} // namespace Testing
