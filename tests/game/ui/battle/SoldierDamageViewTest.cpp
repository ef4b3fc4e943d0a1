/*
 * Checks the floating texts a soldier's canvas shows when his health changes or a shot at him
 * fails: their scale and wording, how they stack in a column, how they are reused and how they
 * keep clear of a neighbour's. The fixture puts a blue soldier and a red enemy in one world and
 * binds the canvas's views to the soldier. A test then acts on the health or feedback module, runs
 * frames, and reads the result from the list of spawned texts. Finished texts wait in stacks found
 * by name, which outlive a canvas. The crowding tests turn readable texts into rectangles and keep
 * the worst overlap seen in the sampled frames.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/Archetype.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/Environment.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/MeshModifiers.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitCheck.h"
#include "game/battle/fx/FloatingTextStack.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/ui/battle/numbers/DamageColumnSpacing.h"
#include "game/ui/battle/numbers/SoldierDamageBehaviour.h"
#include "game/ui/battle/soldier-views/AbstractSoldierView.h"
#include "support/game/GameTest.h"
#include "support/game/GermanReadings.h"

namespace Testing {
namespace {

using Quillon::Agent;

/// The game's soldier canvas over a "Blue" soldier of 1000 hit points, with the battle's stacks of texts.
class SoldierDamageViewTest : public GameTest
{
protected:
    // The members below are built before this body runs, so the canvas already exists here, but
    // its views have no agent until the loop binds them. The stacks, the words, both teams and the
    // soldier's modules are in place before that binding.
    SoldierDamageViewTest()
    {
        FloatingTextStack::RegisterAll();
        LocalizationModel::Find()->AddContent({{"DAMAGE_MISSED", "Missed"}, {"DAMAGE_BLOCKED", "Blocked"}});
        soldier->teamName = TeamHelper::BLUE;
        soldier->AddModule(health);
        soldier->AddModule(feedback);
        world->AddAgent(soldier);
        enemy->teamName = TeamHelper::RED;
        enemy->jobName = JobHelper::SOLDIER;
        world->AddAgent(enemy);
        // Inactive widgets are included, so a view that starts switched off in the template is
        // bound to the soldier too.
        for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
            widget->SetAgent(*world, *soldier);
        }
        RunFrames(1);
    }

    // Sends a signed change of health: negative harms, positive heals. Without an origin the
    // change carries NO_AGENT and no team, which is how a test makes a change from nobody known.
    void Hit(float delta, DamageType type, const Agent* origin = nullptr)
    {
        const Quillon::AgentId id = origin ? origin->id : HealthModule::NO_AGENT;
        health->DeltaHealth(delta, type, id, origin ? origin->teamName : "", false, 0, {});
    }

    // Looks the behaviour up afresh on each call, and finds it on a switched-off canvas too. Once
    // a test has destroyed the fixture's canvas, neither this nor Last() and LastText(), which go
    // through it, may be called.
    SoldierDamageBehaviour& Numbers() const
    {
        return *canvas.GetComponentInChildren<SoldierDamageBehaviour>(Inactive::INCLUDE);
    }
    // The newest text is at the back of the list. At least one must be showing, because back() on
    // an empty list is undefined.
    FloatingText& Last() const { return *Numbers().SpawnedTexts().back(); }
    Engine::Text& LastText() const { return *Last().textComponent; }

    Ref<Quillon::Environment> world = New<Quillon::Environment>(64.0f, 0);
    Ref<Agent> soldier = New<Agent>();
    Ref<Agent> enemy = New<Agent>();
    Ref<HealthModule> health = New<HealthModule>(1000.0f);
    Ref<FeedbackModule> feedback = New<FeedbackModule>(nullptr, nullptr, nullptr);
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
};

TEST_F(SoldierDamageViewTest, ANumberTakesTheScaleOfItsShareAndTheSizeOfItsType)
{
    struct Case
    {
        float delta;
        DamageType type;
        float scale;
        int fontSize;
        const char* written;
    };
    // The type weighs in beside the share of the 1000 hit points: 400 as a plain hit gives 0.4,
    // while the smaller 350 as a critical gives 0.9. The critical types also take font size 36
    // instead of 33.
    const Case cases[] = {
        {-400, DamageType::NORMAL, 0.4f, 33, "400"},
        {-350, DamageType::NORMAL_CRITICAL, 0.9f, 36, "350"},
        {-100, DamageType::ABILITY_CRITICAL, 0.6f, 36, "100"},
        {-200, DamageType::TRUE_DAMAGE, 0.7f, 33, "200"},
    };
    for (const Case& hit : cases) {
        SCOPED_TRACE(EnumName(hit.type));
        // Refilled for each case, because together the four hits take 1050, more than the
        // soldier's 1000.
        health->SetHealth(1000);
        Hit(hit.delta, hit.type, enemy.Get());
        // EXPECT_EQ compares floats exactly, so a change to the scale's arithmetic that only
        // alters rounding can fail here.
        EXPECT_EQ(Last().increasedScale, hit.scale);
        EXPECT_EQ(LastText().FontSize(), hit.fontSize);
        EXPECT_EQ(LastText().GetText(), hit.written);
        EXPECT_EQ(LastText().Owner().Name(), EnumName(hit.type)) << "the name picks the stack it goes back to";
    }
    // Starting at 500 leaves room for the whole heal: 500 of 1000 is a half and gives 1.1. The
    // reset before the second heal gives it room again, and 1 of 1000 gives 0.6.
    health->SetHealth(500);
    Hit(500, DamageType::HEAL, soldier.Get());
    EXPECT_EQ(Last().increasedScale, 1.1f) << "a heal of half the health";
    health->SetHealth(500);
    Hit(1, DamageType::HEAL, soldier.Get());
    EXPECT_EQ(Last().increasedScale, 0.6f) << "a heal of a thousandth";
}

TEST_F(SoldierDamageViewTest, QuickNumbersStackInAColumnOfFourAndALateOneStartsAgain)
{
    std::vector<float> offsets;
    for (int i = 0; i < 5; i++) {
        Hit(-10, DamageType::NORMAL, enemy.Get());
        offsets.push_back(Last().decalY);
        // One frame between hits keeps them quick enough to share a column, yet not all at the
        // same instant.
        RunFrames(1);
    }
    // Each plain number is 25 * 0.4 high with a margin of 7.
    EXPECT_EQ(offsets, (std::vector<float>{0, 17, 34, 51, 0}));

    // The fifth number stood at 0, so a sixth in the same column would stand at 17. Getting 0
    // again shows that the pause began a new column.
    RunSeconds(0.3);
    Hit(-10, DamageType::NORMAL, enemy.Get());
    EXPECT_EQ(Last().decalY, 0) << "0.3 s after the last one";
}

/// The ink of the texts over the soldier that can still be read (at least half opaque), in the canvas's units.
struct Ink
{
    Vector2 low;
    Vector2 high;

    float Height() const { return high.y - low.y; }
};

// Gives one rectangle per readable text, centred on its anchored position. Positions and scales
// are local, so the results compare only within one canvas; InkAmongCanvases is the form for texts
// of different canvases.
std::vector<Ink> ReadableInk(const SoldierDamageBehaviour& numbers)
{
    std::vector<Ink> inks;
    for (const Ref<FloatingText>& floating : numbers.SpawnedTexts()) {
        Engine::Text& text = *floating->textComponent;
        if (!text.Owner().IsActiveInHierarchy() || text.GetColor().a < 0.5f) {
            continue;
        }
        // The scale shrinks the ink with the text: font size 33 at a scale of 0.4 gives 0.7 * 33 *
        // 0.4, about 9.2 units of height.
        const float scale = text.Owner().transform.LocalScale().x;
        // The ink of figures and capitals, not the line with its leading.
        const Vector2 half = 0.5f * scale * Vector2(text.PreferredWidth(), 0.7f * float(text.FontSize()));
        const Vector2 centre = text.Owner().GetComponent<RectTransform>()->AnchoredPosition();
        inks.push_back({centre - half, centre + half});
    }
    return inks;
}

/// What a firefight's texts look like at their worst: how much of the lower one's height a pair of readable texts
/// that cross hides, and how much of it a pair that stand side by side, in one row, share.
struct Crowding
{
    float covered = 0;
    float beside = 0;
};

// Compares each pair once and keeps the worst share of each kind. Two texts 10 high whose centres
// are 8 apart in height overlap by 2, a share of 0.2. It counts as covered if they also overlap
// sideways, otherwise as beside.
Crowding Crowd(const SoldierDamageBehaviour& numbers)
{
    const std::vector<Ink> inks = ReadableInk(numbers);
    Crowding worst;
    for (size_t i = 0; i < inks.size(); i++) {
        for (size_t j = i + 1; j < inks.size(); j++) {
            const Vector2 overlap = glm::min(inks[i].high, inks[j].high) - glm::max(inks[i].low, inks[j].low);
            const float share = overlap.y / std::min(inks[i].Height(), inks[j].Height());
            // Texts wholly above or below each other are what a single column looks like, so they
            // count towards neither figure.
            if (overlap.y <= 0) {
                continue;
            }
            float& worse = overlap.x > 0 ? worst.covered : worst.beside;
            worse = std::max(worse, share);
        }
    }
    return worst;
}

TEST_F(SoldierDamageViewTest, AFirefightsNumbersAndMissesNeverPileUpAndReadAsOneColumn)
{
    // From a steady exchange to a squad's rifles on one soldier, down to a hit every frame; every third shot misses.
    for (const double gap : {0.4, 0.3, 0.2, 0.15, 0.1, 0.05, 0.016}) {
        SCOPED_TRACE(gap);
        health->SetHealth(1000);
        // Two seconds let the texts of the previous pace run out, so each gap is measured on its
        // own.
        RunSeconds(2);
        Crowding worst;
        for (int shot = 0; shot < 16; shot++) {
            if (shot % 3 == 1) {
                health->shotFailedOnTarget.Execute();
            } else {
                // The damage grows with the shot, from 7 to 52, so the numbers differ in width.
                // The eleven hits add up to 332, well inside the 1000 restored for each gap.
                Hit(-float(7 + 3 * shot), DamageType::NORMAL, enemy.Get());
            }
            const float next = Engine::Time::Now() + float(gap);
            // Sampled after each frame rather than once per shot, so that an overlap lasting only
            // a moment still counts.
            while (Engine::Time::Now() < next) {
                RunFrames(1);
                const Crowding now = Crowd(Numbers());
                worst.covered = std::max(worst.covered, now.covered);
                worst.beside = std::max(worst.beside, now.beside);
            }
        }
        EXPECT_LT(worst.covered, 0.34f) << "of a text's height hidden by another";
        EXPECT_LT(worst.beside, 0.34f) << "of a text's height in one row with another: a second column";
    }
}

TEST_F(SoldierDamageViewTest, MissesBlocksAndShieldsShowTheirWords)
{
    health->shotFailedOnTarget.Execute();
    // The word was added as "Missed"; the text shows it in capitals.
    EXPECT_EQ(LastText().GetText(), "MISSED");
    EXPECT_EQ(Last().increasedScale, 0.4f);
    EXPECT_FALSE(LastText().Owner().GetComponent<Engine::Outline>()->IsEnabled());
    // Kept to prove that the next hit adds no text. Last() alone could not show it, as it would go
    // on returning the miss.
    const size_t shown = Numbers().SpawnedTexts().size();

    Hit(0, DamageType::NORMAL, soldier.Get());
    EXPECT_EQ(Numbers().SpawnedTexts().size(), shown) << "a change of nothing from an ally shows nothing";
    Hit(0, DamageType::NORMAL, enemy.Get());
    EXPECT_EQ(LastText().GetText(), "BLOCKED");

    Hit(-20, DamageType::NONE);
    EXPECT_EQ(LastText().GetText(), "BLOCKED") << "an untyped change from nobody known shows nothing";
    const auto tags = New<Quillon::ArchetypeModule>(New<Quillon::Archetype>());
    enemy->AddModule(tags);
    // The same untyped change of -20 now shows its number, coming from an enemy who carries the
    // BURST tag.
    tags->AddTag(TagHelper::BURST);
    Hit(-20, DamageType::NONE, enemy.Get());
    EXPECT_EQ(LastText().GetText(), "20");
    EXPECT_EQ(LastText().Owner().Name(), "NONE");
}

TEST_F(SoldierDamageViewTest, AMissAndABlockCarryTheRecipesOfTheirWords)
{
    Global<TextFitCheck>();
    // Set up before the miss and the block, so both texts are made with these readings in place.
    ReadOtherLanguagesFromGermanOnly({{"DAMAGE_MISSED", "Verfehlt"}, {"DAMAGE_BLOCKED", "Geblockt"}});

    health->shotFailedOnTarget.Execute();
    EXPECT_TRUE(LastText().IsReadInOtherLanguages());
    EXPECT_FALSE(LastText().IsReadByGuessing()) << "a miss carries how its word was made";
    Hit(0, DamageType::NORMAL, enemy.Get());
    EXPECT_EQ(LastText().GetText(), "BLOCKED");
    EXPECT_TRUE(LastText().IsReadInOtherLanguages());
    EXPECT_FALSE(LastText().IsReadByGuessing()) << "a block carries how its word was made";
}

TEST_F(SoldierDamageViewTest, ATextEndsInItsStackOutsideTheCanvasAndAnotherSoldierTakesItUp)
{
    Hit(-30, DamageType::NORMAL, enemy.Get());
    // Holds the text itself, because after its run it leaves the canvas's list and Last() no
    // longer reaches it.
    const Ref<FloatingText> text = &Last();
    RunSeconds(2);
    EXPECT_TRUE(Numbers().SpawnedTexts().empty());
    EXPECT_EQ(FloatingTextStack::Of("NORMAL")->Count(), 1);
    EXPECT_EQ(text->textComponent->Owner().Parent(), nullptr) << "it outlives the canvas";

    canvas.Destroy();
    RunFrames(1);
    ASSERT_TRUE(text->textComponent) << "the canvas went, the idle text stays";

    const auto enemyHealth = New<HealthModule>(100.0f);
    enemy->AddModule(enemyHealth);
    SceneObject& other = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"));
    for (AbstractSoldierView* widget : other.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
        widget->SetAgent(*world, *enemy);
    }
    enemyHealth->DeltaHealth(-5, DamageType::NORMAL, soldier->id, soldier->teamName, false, 0, {});
    const auto& numbers = *other.GetComponentInChildren<SoldierDamageBehaviour>(Inactive::INCLUDE);
    ASSERT_EQ(numbers.SpawnedTexts().size(), 1u);
    // Compares the object, not its wording: the canvas must take the idle text from the stack
    // instead of making a new one, which is also why the stack's count falls back to 0.
    EXPECT_EQ(numbers.SpawnedTexts()[0], text) << "the enemy's canvas took it up";
    EXPECT_EQ(text->textComponent->GetText(), "5");
    EXPECT_EQ(FloatingTextStack::Of("NORMAL")->Count(), 0);
}

TEST_F(SoldierDamageViewTest, ANumberOnAHiddenCanvasWaitsForTheCanvas)
{
    canvas.SetActive(false);
    Hit(-30, DamageType::NORMAL, enemy.Get());
    // As long as a text on a visible canvas needs to finish and leave the list. Here it must still
    // be listed, and it gets its own two seconds once the canvas is back.
    RunSeconds(2);
    ASSERT_EQ(Numbers().SpawnedTexts().size(), 1u) << "it has not moved on";
    canvas.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(LastText().Owner().IsActiveInHierarchy());
    RunSeconds(2);
    EXPECT_TRUE(Numbers().SpawnedTexts().empty());
}

TEST_F(SoldierDamageViewTest, TacticTextsComeOneAfterAnotherAndAStandardTextReusesItsObject)
{
    RunSeconds(1);
    feedback->LaunchText("FLANK", {}, FeedbackEnum::ORDER_TACTIC_TEXT);
    feedback->LaunchText("HOLD", {}, FeedbackEnum::ORDER_TACTIC_TEXT);
    // A reference to the live list, so the later back() sees texts launched after this line.
    const auto& texts = Numbers().SpawnedTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->delayTime, 0);
    // The second text waits about 0.6 s behind the first: still off after 0.3 s, on after 0.8 s in
    // all.
    EXPECT_NEAR(texts[1]->delayTime, 0.6f, 0.02f);
    RunSeconds(0.3);
    EXPECT_TRUE(texts[0]->textComponent->Owner().IsActiveSelf());
    EXPECT_FALSE(texts[1]->textComponent->Owner().IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_TRUE(texts[1]->textComponent->Owner().IsActiveSelf());

    feedback->LaunchText("ONE", {}, FeedbackEnum::STANDARD_TEXT);
    const Ref<FloatingText> standard = texts.back();
    RunSeconds(0.5);
    feedback->LaunchText("TWO", {}, FeedbackEnum::STANDARD_TEXT);
    EXPECT_EQ(texts.back(), standard) << "the one standard text is rewritten";
    EXPECT_EQ(standard->textComponent->GetText(), "TWO");
    // Without a restart the elapsed time would be about 0.5 s by now.
    EXPECT_LT(standard->elapsedTime, 0.1f) << "and its motion starts again";
}

/// The ink of one soldier's readable numbers in the units of the canvases' parent, where soldiers' numbers meet.
std::vector<Rect> InkAmongCanvases(const SoldierDamageBehaviour& numbers, const Engine::Transform& canvases)
{
    std::vector<Rect> inks;
    for (const Ref<FloatingText>& floating : numbers.SpawnedTexts()) {
        Engine::Text& text = *floating->textComponent;
        if (!text.Owner().IsActiveInHierarchy() || text.GetColor().a < 0.5f) {
            continue;
        }
        const float scale = text.Owner().transform.LossyScale().x / canvases.LossyScale().x;
        const Vector2 half = 0.5f * scale * Vector2(text.PreferredWidth(), 0.7f * float(text.FontSize()));
        const Vector2 centre(canvases.InverseTransformPoint(text.Owner().transform.Position()));
        inks.push_back(Rect::FromMinMax(centre - half, centre + half));
    }
    return inks;
}

/// A soldier's canvas among the HUD's canvases, at a place on the screen, in pixels, as the canvases view puts it.
SceneObject& CanvasAmong(SceneObject& canvases, Quillon::Environment& world, Agent& agent, Vector2 place)
{
    SceneObject& canvas = Instantiate(*Resources::Require<Template>("UI/Battle/SoldierCanvas"), &canvases);
    canvas.transform.SetPosition(Vector3(place, 0));
    for (AbstractSoldierView* widget : canvas.GetComponentsInChildren<AbstractSoldierView>(Inactive::INCLUDE)) {
        widget->SetAgent(world, agent);
    }
    return canvas;
}

TEST_F(SoldierDamageViewTest, TheNumbersOfTwoSoldiersWhoStandCloseNeverCrossAndStayBesideTheirOwn)
{
    // The soldier gets a new canvas under the shared parent below. The fixture's own would stay
    // outside that parent, so it goes first, and the test reads mine and theirs instead of
    // Numbers().
    canvas.Destroy();
    // The HUD's parent of the soldiers' canvases.
    SceneObject& canvases = SceneObject::Create("SoldierCanvases");
    canvases.AddComponent<RectTransform>();
    canvases.AddComponent<Engine::Canvas>();
    DamageColumnSpacing& spacing = canvases.AddComponent<DamageColumnSpacing>();
    const Vector2 place(600, 300);
    const SoldierDamageBehaviour& mine =
        *CanvasAmong(canvases, *world, *soldier, place).GetComponentInChildren<SoldierDamageBehaviour>();
    const auto neighbour = New<Agent>();
    const auto neighbourHealth = New<HealthModule>(1000.0f);
    neighbour->AddModule(neighbourHealth);
    world->AddAgent(neighbour);

    struct Case
    {
        const char* team;
        /// Screen pixels from the soldier's canvas.
        Vector2 apart;
        // Whether the soldier's own column is expected to shift at some moment of the case.
        bool isClose;
    };
    // The places include ones straight over or above the soldier, such as 0 0 and 0 40, where no
    // sideways distance tells which column should go to which side. The last, 400 pixels away,
    // must cause no shift at all.
    const Case cases[] = {
        {TeamHelper::BLUE, {0, 0}, true},   {TeamHelper::BLUE, {12, 0}, true}, {TeamHelper::BLUE, {-20, 30}, true},
        {TeamHelper::RED, {10, -20}, true}, {TeamHelper::RED, {0, 40}, true},  {TeamHelper::BLUE, {400, 0}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} soldier at {} {}", test.team, test.apart.x, test.apart.y));
        neighbour->teamName = test.team;
        SceneObject& theirCanvas = CanvasAmong(canvases, *world, *neighbour, place + test.apart);
        const SoldierDamageBehaviour& theirs = *theirCanvas.GetComponentInChildren<SoldierDamageBehaviour>();
        RunSeconds(2);
        float crossed = 0;
        float farthest = 0;
        bool hasStoodAside = false;
        // Both under fire, at the pace of a firefight; the neighbour now and then missed or hit hard.
        for (int shot = 0; shot < 30; shot++) {
            health->SetHealth(1000);
            // Refilled before each shot: the neighbour is hit 23 times for at least 100, far more
            // than his 1000 would last.
            neighbourHealth->SetHealth(1000);
            Hit(-float(10 + shot), DamageType::NORMAL, enemy.Get());
            if (shot % 4 == 3) {
                neighbourHealth->shotFailedOnTarget.Execute();
            } else {
                // Shot 15 is a multiple of five but falls among the misses, so the hard hits are
                // shots 0, 5, 10, 20 and 25.
                const DamageType type = shot % 5 == 0 ? DamageType::NORMAL_CRITICAL : DamageType::NORMAL;
                neighbourHealth->DeltaHealth(-float(100 + shot), type, enemy->id, enemy->teamName, false, 0, {});
            }
            // The pause cycles through 0.1, 0.15 and 0.2 s, so the numbers do not meet in one
            // fixed rhythm.
            const float next = Engine::Time::Now() + 0.1f + 0.05f * float(shot % 3);
            while (Engine::Time::Now() < next) {
                RunFrames(1);
                // As the numbers are drawn: their motion moved them at the end of the last frame.
                spacing.Refresh();
                hasStoodAside = hasStoodAside || mine.ColumnShift() != 0;
                for (const Rect& ink : InkAmongCanvases(mine, canvases.transform)) {
                    for (const Rect& other : InkAmongCanvases(theirs, canvases.transform)) {
                        const Rect shared = ink.Intersection(other);
                        crossed = std::max(crossed, shared.width * shared.height);
                    }
                    // The soldier's place in the parent's units, the same units as the ink, so the
                    // distance is how far sideways a number strays from its owner.
                    const float over = canvases.transform.InverseTransformPoint(Vector3(place, 0)).x;
                    farthest = std::max(farthest, std::abs(ink.Center().x - over));
                }
            }
        }
        EXPECT_EQ(crossed, 0) << "of the ink of one soldier's numbers lay over the other's";
        EXPECT_LT(farthest, DamageColumnSpacing::MOST_SHIFT + 40) << "from the soldier whose numbers they are";
        EXPECT_EQ(hasStoodAside, test.isClose) << "a column stands aside only for a neighbour's";
        theirCanvas.Destroy();
        // Time for the column to move back once the neighbour's canvas is gone; the next case then
        // starts with no shift left over.
        RunSeconds(2);
        EXPECT_EQ(mine.ColumnShift(), 0) << "alone again, the column is back over its soldier";
    }
}

} // namespace
} // namespace Testing
