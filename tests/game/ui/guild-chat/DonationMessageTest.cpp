#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLayout.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/text/LocalizationEnumHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// The width of a chat row in the guild hub's narrow chat column.
constexpr float CHAT_COLUMN = 352;

class DonationMessage : public GameTest
{
protected:
    DonationMessage() { UseEmptyScenes(); }

    /// A row of the template, at the chat column's width.
    static SceneObject& Row(std::string_view path)
    {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& row = Instantiate(*Resources::Load<Template>(path), &canvas);
        RectTransform::Of(row).SetSize(Axis::HORIZONTAL, CHAT_COLUMN);
        // The bubble lays its name, rank and text out in groups.
        Layout::Flush();
        return row;
    }

    static CustomText& TextOf(SceneObject& row, std::string_view path)
    {
        return row.Find(path)->RequireComponent<CustomText>();
    }

    void UseCulture(const CultureInfoEx& culture) { UseSampleTexts(culture); }
};

/// A request row as the Trading channel shows it in the guild hub's narrow chat column: the soldier's name once ran
/// into the donate button and broke inside itself ("Tom" for Tomas Okoro).
TEST_F(DonationMessage, TheSoldiersNameReadsWholeClearOfTheDonateButton)
{
    SceneObject& row = Row("UI/GuildChat/DonationMessage");
    row.Find("Bubble/Body/Donate/Title")->RequireComponent<CustomText>().SetText("DONATE(1)");

    for (const char* name : {"Tomas Okoro", "Petra Kowal", "Maren Lindqvist"}) {
        CustomText& soldier = row.Find("Bubble/Body/Soldier")->RequireComponent<CustomText>();
        soldier.SetText(name);
        RunFrames(2);
        EXPECT_EQ(soldier.GetLayout().GetFault(), TextLayout::Fault::NONE) << name;
        const Rect shown = RectTransform::Of(soldier.Owner()).BoundsIn(row.transform);
        const Rect button = RectTransform::Of(*row.Find("Bubble/Body/Donate")).BoundsIn(row.transform);
        EXPECT_FALSE(shown.Overlaps(button)) << name;
    }
}

/// French "DEMANDE EN COURS" once stood smaller than the time left beside it, and Russian "ЗАПРОШЕНО" larger.
TEST_F(DonationMessage, InEveryLanguageTheRequestsStateAndItsTimeLeftReadWholeAtOneSize)
{
    SceneObject& row = Row("UI/GuildChat/DonationMessage");
    CustomText& state = TextOf(row, "Bubble/Body/Status/Text");
    CustomText& timer = TextOf(row, "Bubble/Body/Status/Timer");
    for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
        SCOPED_TRACE(culture.name);
        UseCulture(culture);
        state.SetText(Localization::Get("REQUESTING_LABEL", true));
        timer.SetText(StringFormatHelper::SecondToTime(8 * 60 - 1));
        RunFrames(2);
        EXPECT_EQ(state.GetLayout().GetFault(), TextLayout::Fault::NONE) << state.SeenText();
        EXPECT_EQ(timer.GetLayout().GetFault(), TextLayout::Fault::NONE) << timer.SeenText();
        EXPECT_EQ(state.GetLayout().FontSize(), timer.GetLayout().FontSize()) << state.SeenText();
        const Rect stateBox = RectTransform::Of(state.Owner()).BoundsIn(row.transform);
        EXPECT_FALSE(stateBox.Overlaps(RectTransform::Of(timer.Owner()).BoundsIn(row.transform)));
    }
}

/// Russian "НОВОБРАНЕЦ" once shrank to fill its box from the member's name to the bubble's edge, smaller than the
/// other ranks of the channel.
TEST_F(DonationMessage, InEveryLanguageEveryRankReadsWholeAtTheCaptionsSizeClearOfTheName)
{
    for (const char* path : {"UI/GuildChat/PlayerMessage", "UI/GuildChat/DonationMessage"}) {
        SceneObject& row = Row(path);
        CustomText& rank = TextOf(row, "Bubble/Head/RankText");
        const Rect rankBox = RectTransform::Of(rank.Owner()).BoundsIn(row.transform);
        EXPECT_LT(RectTransform::Of(*row.Find("Bubble/Head/Name")).BoundsIn(row.transform).XMax(), rankBox.x) << path;
        for (const CultureInfoEx& culture : CultureHelper::AllCultures) {
            UseCulture(culture);
            for (const auto& [guildRank, key] : LocalizationEnumHelper::GuildRankEnumToKey()) {
                rank.SetText(key.ToUpper());
                RunFrames(1);
                SCOPED_TRACE(fmt::format("{} in {}", rank.SeenText(), path));
                EXPECT_EQ(rank.GetLayout().GetFault(), TextLayout::Fault::NONE);
                EXPECT_EQ(rank.GetLayout().FontSize(), rank.FontSize());
            }
        }
    }
}

} // namespace
} // namespace Testing
