#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild-war/WarRequirementWidget.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

#include <fmt/format.h>

namespace Testing {
namespace {

/// The guild hub's war panel at a wide phone's shape and a tablet's, between the guild's column and the chat.
constexpr Vector2 PANEL = {360, 448};
/// What a one-line requirement leaves between its line and its row's edges, and a longer one keeps, to a hundredth.
constexpr float LEAST_MARGIN = 7.99f;

/// What each phase of the war asks, three to a phase, as the phases show them.
const std::vector<std::array<const char*, 3>> PHASES = {
    {"GUILD_WAR_REQUIREMENT_START_01", "GUILD_WAR_REQUIREMENT_START_02", "GUILD_WAR_REQUIREMENT_ENLIST_01"},
    {"GUILD_WAR_REQUIREMENT_ENLIST_02", "GUILD_WAR_REQUIREMENT_WAR_02", "GUILD_WAR_REQUIREMENT_WAR_03"},
    {"GUILD_HUB_SEASON_REWARDS_PREQUIREMENT_2", "GUILD_WAR_REQUIREMENT_WAR_02", "GUILD_WAR_REQUIREMENT_WAR_03"},
};

class WarPhaseRequirements : public GameTest
{
protected:
    WarPhaseRequirements()
    {
        UseEmptyScenes();
        _canvas.AddComponent<Canvas>();
        RectTransform::Of(_canvas).SetSizeDelta({1136, 640});
        RectTransform::Of(_panel).SetAnchor(Anchor::CENTER);
        RectTransform::Of(_panel).SetSizeDelta(PANEL);
    }

    SceneObject& Make(const std::array<const char*, 3>& keys)
    {
        SceneObject& phase = Instantiate(*Resources::Load<Template>("UI/GuildWar/WarPhase"), &_panel);
        const char* rows[] = {"Requirements/First", "Requirements/Second", "Requirements/Third"};
        for (int row = 0; row < 3; ++row) {
            phase.Find(rows[row])->RequireComponent<WarRequirementWidget>().IntialiseRequirement(
                row == 0, LocalizationKey(keys[row]).ToUpper());
        }
        RunFrames(2);
        return phase;
    }

    SceneObject& _canvas = SceneObject::Create("Canvas");
    SceneObject& _panel = SceneObject::Create("Panel", &_canvas);
};

// German, French and Russian take two lines for some of them, which once filled their row from edge to edge.
TEST_F(WarPhaseRequirements, InEveryLanguageEachLineKeepsItsMarginsInItsRowAndTheRowsStandApart)
{
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        UseSampleTexts(culture);
        for (const auto& keys : PHASES) {
            SceneObject& phase = Make(keys);
            float below = Math::INFINITE;
            for (const char* row : {"First", "Second", "Third"}) {
                SCOPED_TRACE(fmt::format("{} {}", culture.name, row));
                SceneObject& requirement = *phase.Find("Requirements")->Find(row);
                CustomText& text = requirement.Find("Text")->RequireComponent<CustomText>();
                const TextLayout& layout = text.GetLayout();
                ASSERT_FALSE(layout.Lines().empty());
                EXPECT_EQ(layout.GetFault(), TextLayout::Fault::NONE) << text.SeenText();
                EXPECT_EQ(layout.FontSize(), text.FontSize()) << text.SeenText() << " needs no shrinking";
                const Rect box = RectTransform::Of(requirement).BoundsIn(text.Owner().transform);
                const float top = layout.Lines().front().box.YMax();
                const float bottom = layout.Lines().back().box.y;
                EXPECT_GE(box.YMax() - top, LEAST_MARGIN) << text.SeenText();
                EXPECT_GE(bottom - box.y, LEAST_MARGIN) << text.SeenText();

                const Rect placed = RectTransform::Of(requirement).BoundsIn(_panel.transform);
                EXPECT_LE(placed.YMax(), below) << "under the row before it";
                below = placed.y;
            }
            phase.DestroyNow();
        }
    }
}

} // namespace
} // namespace Testing
