/*
 * Tests how the end of the forced tutorial is reported to the server, and how screen elements are
 * registered for the tutorial. A TutorialCompleteEvent sets a started mark in the preferences and
 * sends the recruits and collected offers as a form. A refusal keeps the mark and sets a flag on
 * TutorialCompleteModel, while an accepted report clears the mark and merges the adverts' offers
 * into the store. The tests set the HTTP answer before they send the event, then run frames until
 * mark or flag changes.
 */
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tutorial/TutorialCompleteModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/helpers/device/PrefHelper.h"
#include "support/game/GameTest.h"

namespace Halberd {
namespace {

/// A marked element of a screen, as the tutorial sees it.
class MarkedElement final : public Object, public ITutorialElement
{
    DECLARE_TYPE(MarkedElement, Object);

public:
    bool IsObsolete() const override { return false; }
    // No button stands behind the mark, as the test looks the element up by its key and does not
    // press it.
    Handle<UIComponent> targetButton() const override { return nullptr; }
    SceneObject& Owner() const override { return _object; }

private:
    SceneObject& _object = SceneObject::Create("Marked");
};

class TutorialControllersTest : public Testing::GameTest
{
protected:
    TutorialControllersTest()
    {
        LogIn();
        // The first id is above 2147483647 and would turn negative in a signed 32-bit number, so
        // it shows that ids are written unsigned. Only soldier 7 is unlocked and belongs in the
        // first report.
        for (const uint32_t soldierId : {3000000001u, 7u}) {
            const auto soldier = New<SoldierProgression>();
            soldier->soldierId = soldierId;
            soldier->unlocked = soldierId == 7;
            player.soldierIdToSoldierProgression.Set(soldierId, soldier);
        }
        Get<TutorialModel>().purchasedOffers = {41, 42};
        const auto offer = New<StoreOffer>();
        offer->reference = 51;
        // The list and the lookup by reference share one offer object, and new offers have to be
        // entered in both.
        store.offers = {offer};
        store.offersByRef.Set(51, offer);
    }

    static void Complete() { Send<TutorialCompleteEvent>(TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL); }
    static bool IsStarted() { return Global<Preferences>().HasKey(PrefHelper::TUTORIAL_COMPLETE_STARTED); }

    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    StoreModel& store = Get<StoreModel>();
};

TEST_F(TutorialControllersTest, TheEndOfTheForcedTutorialIsToldUntilTheServerAcceptsIt)
{
    http.Answer("{}", 403);
    Complete();
    EXPECT_TRUE(IsStarted());
    ASSERT_TRUE(RunUntil([&] { return !http.sent.empty(); }));
    // This refers into the list of sent requests, so it is read before the next report adds
    // another entry.
    const std::string& form = http.sent.at(0).body;
    EXPECT_TRUE(http.sent.at(0).url.ends_with("tutorial.complete"));
    // The brackets of the array keys arrive percent-encoded, as %5B%5D. The locked soldier must
    // not show up in front of soldier 7.
    EXPECT_NE(form.find("unlockedSoldiers%5B%5D=7&collectedOffers%5B%5D=41&collectedOffers%5B%5D=42"),
              std::string::npos)
        << form;
    RunSeconds(0.5);
    // The mark outlives the refusal, which is what allows the report to be sent again later.
    EXPECT_TRUE(IsStarted());
    EXPECT_TRUE(Get<TutorialCompleteModel>().refused) << "the start-up stops waiting for it";
    EXPECT_EQ(store.offers.size(), 1u);

    http.Answer(R"({"softException": true, "code": 5})");
    // Reset by hand, because the flag is still set from the 403 and the wait below would otherwise
    // end before the second answer arrives.
    Get<TutorialCompleteModel>().refused = false;
    Complete();
    ASSERT_TRUE(RunUntil([&] { return Get<TutorialCompleteModel>().refused; }));
    EXPECT_TRUE(IsStarted());
    EXPECT_TRUE(Get<PlayerSessionModel>().softErrorTitle.empty()) << "a refusal shows nothing";

    // The adverts bring one offer that the store has, and one that it has not.
    http.Answer(R"({"response": {"adHocAdvert": [{"name": "welcome", "prompts": [
        {"offer": {"reference": 51}}, {"offer": {"reference": 52}}, {"offer": {"reference": 52}}]}]}})");
    Complete();
    // The mark disappears only with the accepted answer, so waiting for that also waits for the
    // store to be updated.
    ASSERT_TRUE(RunUntil([&] { return !IsStarted(); }));
    EXPECT_EQ(Get<TutorialCompleteModel>().State(), Tessel::ModelState::READY);
    EXPECT_FALSE(Get<TutorialCompleteModel>().refused);
    // Reference 51 was there before and 52 comes twice in the answer, yet the store grows by a
    // single offer, from one to two.
    ASSERT_EQ(store.offers.size(), 2u);
    EXPECT_EQ(store.offers.at(1)->reference, 52u);
    // The new offer has to be the same object in the list and in the lookup.
    EXPECT_EQ(store.offersByRef.At(52), store.offers.at(1));
    EXPECT_EQ(store.adHocAdvert.size(), 1u);
    console.Take("resulted in 403");
}

TEST_F(TutorialControllersTest, AReportSentAgainAtALaterLaunchStillTellsTheTutorialsRecruitsAndOffers)
{
    http.Answer("{}", 403);
    Complete();
    ASSERT_TRUE(RunUntil([&] { return Get<TutorialCompleteModel>().refused; }));

    // The next launch knows only what the server has: soldier 7 is not recruited there, and no offer was collected.
    player.soldierIdToSoldierProgression.At(7)->unlocked = false;
    // With the offers cleared and soldier 7 locked, the models can no longer supply 7, 41 or 42.
    // If these still appear in the form, they come from the report saved at the first attempt.
    Get<TutorialModel>().purchasedOffers.clear();
    player.soldierIdToSoldierProgression.At(3000000001u)->unlocked = true;
    // Emptied so that index 0 below is the repeated report and not the refused one.
    http.sent.clear();
    http.Answer(R"({"response": {}})");
    Send<TutorialCompleteEvent>(TutorialCompleteEvent::COMPLETE_FORCED_TUTORIAL_PREMATURE);
    ASSERT_TRUE(RunUntil([&] { return !IsStarted(); }));
    const std::string& form = http.sent.at(0).body;
    // The soldier unlocked now and the one from the saved report are sent together, each once,
    // followed by the saved offers.
    EXPECT_NE(form.find("unlockedSoldiers%5B%5D=3000000001&unlockedSoldiers%5B%5D=7&collectedOffers%5B%5D=41&"
                        "collectedOffers%5B%5D=42"),
              std::string::npos)
        << form;
    EXPECT_FALSE(Global<Preferences>().HasKey(PrefHelper::TUTORIAL_COMPLETE_REPORT)) << "accepted, it is forgotten";
    console.Take("resulted in 403");
}

TEST_F(TutorialControllersTest, ScreensElementsAreKnownUnderTheirKeysUntilForgotten)
{
    const auto element = New<MarkedElement>();
    Send<RegisterTutorialEvent>(RegisterTutorialEvent::REGISTER_KEY, "HubButton_3", element.Get());
    EXPECT_EQ(Get<UIModel>().GetElement("HubButton_3"), element.Get());
    // The key is enough to forget an element, so no element is passed along.
    Send<RegisterTutorialEvent>(RegisterTutorialEvent::FORGET, "HubButton_3", nullptr);
    EXPECT_FALSE(Get<UIModel>().GetElement("HubButton_3"));
}

} // namespace
} // namespace Halberd
