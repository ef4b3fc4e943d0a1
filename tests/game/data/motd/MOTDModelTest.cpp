/*
 * Checks how messages are linked to their types, filtered and put in order for the popup. The
 * fixture loads two types, and Publish adds a message and links it at once, because listing relies
 * on the type's limit and priority. ListMessages then takes messages in the order they were
 * published, sorts what it took and keeps six.
 */
#include "game/data/motd/MOTDModel.h"
#include "base/containers/Lists.h"
#include "game/data/localization/Localization.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

class MOTDModelTest : public EngineTest
{
protected:
    MOTDModelTest()
    {
        New<ObjectSynchronizer>()->SyncObject(*model, R"({
            "types": [{"_id": "news", "baseType": 6, "priority": 2, "maxMessagesToShow": 10},
                      {"_id": "sale", "baseType": 102, "priority": 1, "maxMessagesToShow": 1}]})");
    }

    Ref<MOTDItemConfig> Publish(std::string key, std::string typeId, int priority)
    {
        const auto message = New<MOTDItemConfig>();
        message->key = std::move(key);
        message->typeId = std::move(typeId);
        message->priority = priority;
        // Between the player's 11:00 and the server's 13:00 used in Listed, so the message is over
        // by one clock and has an hour left by the other.
        message->schedule.endTime = "2026-05-02T12:00:00";
        model->messages.push_back(message);
        model->LinkItemsAndConfigs();
        return message;
    }

    /// The keys of what the popup lists, when the server's clock has passed the end time and the player's has not.
    std::string Listed()
    {
        const auto isViewable = [](const MOTDItemConfig& message) { return message.key != "hidden"; };
        model->ListMessages(isViewable, DateTime(2026, 5, 2, 13), DateTime(2026, 5, 2, 11));
        return Keys(model->messagesDisplayed);
    }

    static std::string Keys(const std::vector<Ref<MOTDItemConfig>>& messages)
    {
        std::string keys;
        for (const Ref<MOTDItemConfig>& message : messages) {
            keys += message->key;
        }
        return keys;
    }

    Ref<MOTDModel> model = New<MOTDModel>();
};

TEST_F(MOTDModelTest, AnAnswerFillsTheMessagesAndLinksThemToTheirTypes)
{
    New<ObjectSynchronizer>()->SyncObject(*model, R"({"messages": [
        {"typeId": "sale", "level": {"from": 5, "to": 10}, "schedule": {"endTime": "2026-05-02T12:00:00Z"}},
        {"typeId": "gone", "schedule": {"endTime": "soon"}}]})");
    model->LinkItemsAndConfigs();

    const MOTDItemConfig& sale = *At(model->messages, 0);
    EXPECT_EQ(sale.type->baseType, MOTDType::BUNDLE_SALE);
    EXPECT_EQ(sale.priority, UNSET_INT);
    EXPECT_TRUE(sale.level->Contains(5) && sale.level->Contains(10));
    EXPECT_FALSE(sale.level->Contains(11) || sale.level->Contains(-1));
    EXPECT_EQ(sale.schedule.GetTimeLeftInSeconds(DateTime(2026, 5, 2, 11)), 3600);

    // An unknown type id leaves the type null, and an end time that is no date counts as no time
    // left.
    const MOTDItemConfig& orphan = *At(model->messages, 1);
    EXPECT_FALSE(orphan.type || orphan.HasTypeName() || orphan.HasLevelConstraint());
    EXPECT_EQ(orphan.schedule.GetTimeLeftInSeconds(DateTime(2026, 5, 2)), 0);
}

TEST_F(MOTDModelTest, ThePopupListsTheSixHighestOfThoseThatMayBeSeen)
{
    // Each 99 would top the list but drops out for its own reason: the caller's filter, an unknown
    // type, no end time, or an end measured on the server's clock. Of the eight left, 2 and 1 fall
    // past the sixth place.
    Publish("hidden", "news", 99);
    Publish("typeless", "gone", 99);
    Publish("endless", "news", 99)->schedule.endTime.clear();
    Publish("over", "news", 99)->schedule.global = true;
    for (const int priority : {3, 8, 1, 6, 2, 7, 4, 5}) {
        Publish(std::to_string(priority), "news", priority);
    }
    EXPECT_EQ(Listed(), "876543");
}

TEST_F(MOTDModelTest, TheListStopsAtTheFirstTypeThatIsFull)
{
    // Messages are taken in published order: a fills the one place of sale, b fits, and c finds
    // sale full, which ends the walk before d even though news has room. Sorting first would have
    // let c in ahead of a.
    Publish("a", "sale", 1);
    Publish("b", "news", 1);
    Publish("c", "sale", 9);
    Publish("d", "news", 9);
    EXPECT_EQ(Listed(), "ab");
}

TEST_F(MOTDModelTest, MessagesOrderByIndexThenTypeThenOwnPriority)
{
    // Published in the reverse of the expected order. Index 1 puts e last in spite of its 99; then
    // the lower type priority leads (sale 1 before news 2), then the higher own priority, with an
    // unset one last.
    Publish("e", "sale", 99)->index = 1;
    Publish("d", "news", UNSET_INT);
    Publish("c", "news", 3);
    Publish("b", "news", 10);
    Publish("a", "sale", 0);
    std::ranges::stable_sort(model->messages, MOTDItemConfig::ComesBefore);
    EXPECT_EQ(Keys(model->messages), "abcde");
}

TEST_F(MOTDModelTest, TypesHaveTheirButtonsAndRegisteredNames)
{
    const MOTDButtonType buttons = GetButtons(MOTDType::SINGLE_CHARACTER);
    EXPECT_TRUE(Contains(buttons, MOTDButtonType::FIND));
    EXPECT_FALSE(Contains(buttons, MOTDButtonType::FIND | MOTDButtonType::ACTION));
    EXPECT_EQ(Count(buttons), 2);

    // Walks the enum itself, so a new type without a registered text fails here.
    for (const MOTDType type : EnumValues<MOTDType>()) {
        const std::optional<LocalizationKey> key = GetKey(type);
        EXPECT_EQ(key && Localization::FindKey(key->Key()), type != MOTDType::UNDEFINED) << EnumName(type);
    }
}

} // namespace
} // namespace Halberd
