/*
 * Checks the queue of prompt offers: when one is due, how often it may return and how it survives
 * a restart. A new PromptModel stands for the restart, since its constructor reads what
 * SavePromptOffers wrote to the preferences. Time passes only through the TestClock.
 */
#include "game/data/prompts/PromptModel.h"
#include "engine/device/Preferences.h"
#include "game/data/loot/LootTablesConfigModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

// Must equal the key the model uses, or the test would damage and inspect an entry that the model
// never reads.
constexpr char PREFERENCE[] = "RA1_QMVR_PromptOffer_Deferred_RA1_Version_2";

class PromptModelTest : public Testing::EngineTest
{
protected:
    /// A prompt for the hub, as it arrives.
    static Ref<PromptOffer> Receive(std::string name, uint32_t timing = PromptModel::TIMING_IMMEDIATELY_OPT)
    {
        auto offer = New<PromptOffer>();
        ObjectSynchronizer().SyncObject(*offer, R"({
            "locOptValue": 1, "maxAppearances": 2, "timingDelayTime": 60, "newAppearanceDelayTime": 90,
            "prompts": [{"offer": {"reference": 5}}, {"offer": {"reference": 6}}]})");
        offer->name = std::move(name);
        offer->timingDelayOpt = timing;
        offer->Initialize(IAPModel(), StoreModel(), LootTablesConfigModel());
        return offer;
    }

    PromptModel model;
};

TEST_F(PromptModelTest, APromptForTheNextLoginIsDueAfterARestart)
{
    // The name contains "@@", which also separates the saved prompts, and must still come back
    // whole.
    const auto offer = Receive("mail@@home", PromptModel::TIMING_NEXTLOGIN_OPT);
    model.AddOffer(offer);
    EXPECT_FALSE(model.ConsumeMainHubOffer());
    model.SavePromptOffers();

    Preferences& preferences = Global<Preferences>();
    // A damaged entry goes in front of the good one. It is reported and skipped, and the key is
    // removed once it has been read.
    preferences.SetString(PREFERENCE, "{\"name\": 3}@@" + preferences.GetString(PREFERENCE));
    PromptModel restarted;
    EXPECT_EQ(console.Take("damaged"), 1);
    EXPECT_FALSE(preferences.HasKey(PREFERENCE));

    EXPECT_FALSE(restarted.ConsumeStoreOffer());
    const Ref<PromptOffer> restored = restarted.ConsumeMainHubOffer();
    EXPECT_TRUE(restored->Equals(*offer));
    EXPECT_EQ(restored->offerTime, offer->offerTime);
    EXPECT_EQ(restored->prompts.at(1).cachedOfferReference, 6u);
    EXPECT_FALSE(restored->prompts.at(1).IsPromptValid());
}

TEST_F(PromptModelTest, TheLastDiscardedPromptDoesNotReturn)
{
    model.AddOffer(Receive("a"));
    model.SavePromptOffers();
    // The argument is an equal prompt, not the same object, so the match is by content. The next
    // save must then replace the old text even though no prompt is left.
    model.DeleteDeferredOffer(*Receive("a"));
    model.SavePromptOffers();
    EXPECT_TRUE(PromptModel().Offers().empty());
}

TEST_F(PromptModelTest, APromptThatIsNotDueGoesToTheBack)
{
    const auto delayed = Receive("a", PromptModel::TIMING_BYTIME_OPT);
    const auto due = Receive("b");
    model.AddOffer(delayed);
    model.AddOffer(due);

    // The first call finds the delayed prompt in front, returns nothing and moves it to the back,
    // so the second call reaches the one that is due.
    EXPECT_FALSE(model.ConsumeMainHubOffer());
    EXPECT_EQ(model.ConsumeMainHubOffer(), due);
    TestClock().Advance(60);
    EXPECT_EQ(model.ConsumeMainHubOffer(), delayed);
}

TEST_F(PromptModelTest, ReappearsByItsOwnOptionUpToItsLimit)
{
    const auto offer = Receive("a");
    offer->IncrementAppearCount();
    // Lists the options that would show the prompt now, so "13" means options 1 and 3.
    const auto dueOptions = [&] {
        std::string due;
        for (uint32_t option = 0; option < 5; ++option) {
            offer->newAppearanceDelayOpt = option;
            due += PromptModel::CanProcessNow(*offer) ? std::to_string(option) : "";
        }
        return due;
    };

    EXPECT_EQ(dueOptions(), "");
    // Option 3 waits for the prompt's own 90 seconds, option 1 for a day, and option 2 for a
    // session in which it has not appeared. At two appearances, the maximum, none is left.
    TestClock().Advance(90);
    EXPECT_EQ(dueOptions(), "3");
    TestClock().Advance(86400);
    EXPECT_EQ(dueOptions(), "13");
    offer->sessionAppearCount = 0;
    EXPECT_EQ(dueOptions(), "123");
    offer->appearCount = 2;
    EXPECT_EQ(dueOptions(), "");
}

TEST_F(PromptModelTest, ThePicturesSizeAndTheOffersOrderDoNotMakeANewPrompt)
{
    const auto twin = Receive("a");
    twin->sizeItemImg = 2;
    std::ranges::reverse(twin->prompts);
    model.AddOffer(Receive("a"));
    model.AddOffer(twin);
    EXPECT_EQ(console.Take("Trying to set the same prompt offer."), 1);

    // The rejected twin is not in the queue, so it can be changed here. With one offer fewer it
    // counts as a new prompt.
    twin->prompts.pop_back();
    model.AddOffer(twin);
    EXPECT_EQ(model.Offers().size(), 2u);
}

} // namespace
} // namespace Halberd
