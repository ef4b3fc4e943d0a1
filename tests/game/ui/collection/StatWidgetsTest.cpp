/*
 * Checks the widgets that show soldier statistics as text: a single upgrade line, a panel of
 * several statistics and a training material counter. The fixture registers one template for each,
 * and a test instantiates the one it needs, calls the widget with plain numbers and reads the
 * texts back by path. Names go through the sample configuration and texts, so both must be loaded
 * before a widget is filled. Much of the checking concerns rounding, since a gain is taken from
 * rounded values, and which objects hide when they have nothing to show.
 */
#include "game/ui/collection/StatWidgets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/collection/StatUpgradeLineWidgets.h"
#include "game/ui/collection/TrainingMatWidget.h"
#include "support/game/GameTest.h"
#include "support/game/SampleConfig.h"

namespace Testing {
namespace {

/// A line with every text, a panel whose armour widget has no gain text and which lacks a resistance widget, and a
/// training counter, on the sample game's statistics.
class StatWidgetsTest : public GameTest
{
protected:
    // A reference such as "Old:Text" names a child of the widget's own object and the component on
    // it, so the same string under Damage and under Health reaches two different texts. Armor
    // gives neither a title nor a gain reference, which leaves both unset.
    StatWidgetsTest()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        AddResources({
            {"Line.template", R"({"name": "Line", "components": [{"$type": "StatUpgradeLineWidget",
                "statBase": "Base:Text", "statResult": "Result:Text", "statName": "Name:Text", "statGain": "Gain:Text"}],
                "children": [{"name": "Base", "components": [{"$type": "Text"}]},
                             {"name": "Result", "components": [{"$type": "Text"}]},
                             {"name": "Name", "components": [{"$type": "Text"}]},
                             {"name": "Gain", "components": [{"$type": "Text"}]}]})"},
            {"Panel.template", R"({"name": "Panel", "components": [{"$type": "StatsChangeWidget",
                "weaponDamage": "Damage:UpgradeStatWidget", "health": "Health:UpgradeStatWidget",
                "armor": "Armor:UpgradeStatWidget", "statLinePower": "Power:StatUpgradeLineWidget"}],
                "children": [
                  {"name": "Damage", "components": [{"$type": "UpgradeStatWidget", "title": "Title:Text",
                      "oldValue": "Old:Text", "gainValue": "Gain:Text", "newValue": "New:Text"}],
                   "children": [{"name": "Title", "components": [{"$type": "Text"}]},
                                {"name": "Old", "components": [{"$type": "Text"}]},
                                {"name": "Gain", "components": [{"$type": "Text"}]},
                                {"name": "New", "components": [{"$type": "Text"}]}]},
                  {"name": "Health", "components": [{"$type": "UpgradeStatWidget", "title": "Title:Text",
                      "oldValue": "Old:Text", "gainValue": "Gain:Text", "newValue": "New:Text"}],
                   "children": [{"name": "Title", "components": [{"$type": "Text"}]},
                                {"name": "Old", "components": [{"$type": "Text"}]},
                                {"name": "Gain", "components": [{"$type": "Text"}]},
                                {"name": "New", "components": [{"$type": "Text"}]}]},
                  {"name": "Armor", "components": [{"$type": "UpgradeStatWidget", "oldValue": "Old:Text",
                      "newValue": "New:Text"}],
                   "children": [{"name": "Old", "components": [{"$type": "Text"}]},
                                {"name": "New", "components": [{"$type": "Text"}]}]},
                  {"name": "Power", "components": [{"$type": "StatUpgradeLineWidget", "statBase": "Base:Text",
                      "statResult": "Result:Text", "statName": "Name:Text", "statGain": "Gain:Text"}],
                   "children": [{"name": "Base", "components": [{"$type": "Text"}]},
                                {"name": "Result", "components": [{"$type": "Text"}]},
                                {"name": "Name", "components": [{"$type": "Text"}]},
                                {"name": "Gain", "components": [{"$type": "Text"}]}]}]})"},
            {"Mat.template", R"({"name": "Mat", "components": [{"$type": "TrainingMatWidget",
                "levelText": "Level:Text", "amountText": "Amount:Text"}],
                "children": [{"name": "Level", "components": [{"$type": "Text"}]},
                             {"name": "Amount", "components": [{"$type": "Text"}]}]})"},
        });
    }

    // Names are given without the ".template" ending under which the constructor registers them.
    // Each call makes a new object, so a test can fill one panel without touching another.
    static SceneObject& Make(std::string_view name) { return Instantiate(*Resources::Load<Template>(name)); }

    // The result of Find is dereferenced at once, so the path must exist below the root. Nested
    // texts are reached with a slash, as in "Damage/Old".
    static const Text& TextAt(SceneObject& root, std::string_view path)
    {
        return root.Find(path)->RequireComponent<Text>();
    }
};

TEST_F(StatWidgetsTest, ALineShowsBothValuesAndTheGainOfTheRoundedValues)
{
    SceneObject& object = Make("Line");
    auto& line = object.RequireComponent<StatUpgradeLineWidget>();
    // Taking the key from the configuration and expecting "HEALTH" checks that the widget turns a
    // text key into the localised name instead of printing the key.
    const std::string& health =
        Get<SoldiersConfigModel>().statDescriptionsById.At(static_cast<int>(StatType::BS_HP)).nameKey;
    struct Case
    {
        float base;
        float result;
        std::string baseText;
        std::string resultText;
        std::string gain;
    };
    // In the first case the gain rounds 2.5 to 2 and 3.5 to 4, which gives +2, while the base text
    // rounds 2.5 up to 3. The shown values 3 and 4 therefore differ by 1, not by the gain beside
    // them. No change still carries a sign, as "+0".
    const Case cases[] = {
        {2.5f, 3.5f, "3", "4", "+2"}, // halves go to the even number for the gain only
        {40, 28, "40", "28", "-12"},
        {17, 17, "17", "17", "+0"},
    };
    // The same line object goes through all the cases, so each call has to overwrite what the
    // previous one left.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.gain);
        line.SetStatLine(entry.base, entry.result, health);
        EXPECT_EQ(TextAt(object, "Base").GetText(), entry.baseText);
        EXPECT_EQ(TextAt(object, "Result").GetText(), entry.resultText);
        EXPECT_EQ(TextAt(object, "Gain").GetText(), entry.gain);
        // The colour does not depend on the sign: the loss of 12 is expected in the same green as
        // the rise of 2.
        EXPECT_EQ(TextAt(object, "Gain").GetColor(), CustomColorHelper::VALID_GREEN);
        EXPECT_EQ(TextAt(object, "Result").GetColor(), CustomColorHelper::ELECTRIC_BLUE);
        EXPECT_EQ(TextAt(object, "Name").GetText(), "HEALTH");
    }

    // A bonus has one value and no result, so it goes into the base text with a plus sign and the
    // other two value texts are hidden.
    line.SetBonusLine(80, health);
    EXPECT_EQ(TextAt(object, "Name").GetText(), "HEALTH");
    EXPECT_EQ(TextAt(object, "Base").GetText(), "+80");
    EXPECT_FALSE(object.Find("Gain")->IsActiveSelf());
    EXPECT_FALSE(object.Find("Result")->IsActiveSelf());
    // The call leaves out the name key, which is optional. It follows the bonus line on purpose:
    // the hidden state must not stick when a line is reused.
    line.SetStatLine(1, 2);
    EXPECT_TRUE(object.Find("Gain")->IsActiveSelf()) << "a stat line shows them again";
}

TEST_F(StatWidgetsTest, ThePanelFillsWhatItHasAndThePowerLineShowsItsGain)
{
    SceneObject& object = Make("Panel");
    const SoldiersConfigModel& soldiers = Get<SoldiersConfigModel>();
    SoldierProgression before;
    before.power = 250;
    SoldierProgression after;
    after.power = 262;
    Stat baseStat;
    baseStat.bsDmg = 10.5f;
    baseStat.bsHp = 400;
    baseStat.bsArmor = 12;
    // The result starts as a copy, so whatever is not set below stays equal to the base. The 9
    // goes into bsSkillArmor, a separate field, and bsArmor remains 12.
    Stat resultStat = baseStat;
    resultStat.bsDmg = 11.5f;
    resultStat.bsHp = 380;
    resultStat.bsSkillArmor = 9;

    // The power line takes its numbers from the two progressions, 250 and 262, while the other
    // widgets take theirs from the two stats.
    object.RequireComponent<StatsChangeWidget>().PopulateStatsChange(soldiers, before, after, baseStat, resultStat);
    EXPECT_EQ(TextAt(object, "Damage/Title").GetText(), "DAMAGE");
    EXPECT_EQ(TextAt(object, "Damage/Old").GetText(), "10") << "10.5 rounds to the even number";
    // The panel rounds 10.5 to 10 and 11.5 to 12, so here the gain of 2 agrees with the values
    // shown on either side of it.
    EXPECT_EQ(TextAt(object, "Damage/Gain").GetText(), "+2");
    EXPECT_EQ(TextAt(object, "Damage/New").GetText(), "12");
    EXPECT_EQ(TextAt(object, "Health/Gain").GetText(), "-20");
    EXPECT_EQ(TextAt(object, "Armor/Old").GetText(), "12");
    // Missing title and gain texts must not keep a widget from counting as initialised.
    EXPECT_TRUE(object.Find("Armor")->RequireComponent<UpgradeStatWidget>().IsInitialized());
    EXPECT_EQ(TextAt(object, "Power/Gain").GetText(), "+12") << "through the line's own form";

    // A statistic without a description is filled but stays to be initialised.
    SceneObject& other = Make("Panel");
    auto& damage = other.Find("Damage")->RequireComponent<UpgradeStatWidget>();
    // A default configuration model holds no descriptions, so the lookup of the title finds
    // nothing. The values are still written, and only the initialised flag stays false.
    StatsChangeWidget::SetWidgetStat(&damage, SoldiersConfigModel(), StatType::BS_DMG, 3, 5);
    EXPECT_FALSE(damage.IsInitialized());
    EXPECT_EQ(TextAt(other, "Damage/New").GetText(), "5");
    // A panel may lack a widget, so null has to be accepted. There is nothing to read back: the
    // step passes by returning.
    StatsChangeWidget::SetWidgetStat(nullptr, soldiers, StatType::BS_DMG, 3, 5);
}

TEST_F(StatWidgetsTest, ATrainingCounterHidesWithoutMaterial)
{
    SceneObject& object = Make("Mat");
    auto& mat = object.RequireComponent<TrainingMatWidget>();
    // The level is counted from zero and shown from one, so 0 reads as "1"; the amount is shown as
    // given, after an "x".
    mat.SetTrainingMat(0, 1);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(TextAt(object, "Level").GetText(), "1");
    EXPECT_EQ(TextAt(object, "Amount").GetText(), "x1");
    // An amount of zero hides the whole object, not just its text, and the next positive amount
    // must bring it back.
    mat.UpdateAmount(0);
    EXPECT_FALSE(object.IsActiveSelf());
    mat.UpdateAmount(12);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_EQ(TextAt(object, "Amount").GetText(), "x12");
}

} // namespace
} // namespace Testing
