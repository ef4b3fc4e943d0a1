/*
 * Marks badges as new or seen, counts the notices this raises and takes the values through their
 * saved JSON form. All values of a badge are stored as named strings in one set, so state, numbers
 * and texts share the same list and differ by name.
 */
#include "game/data/badges/BadgeNotificationModel.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

using enum BadgeNotificationEnum;

class BadgeNotificationModelTest : public EngineTest
{
protected:
    Ref<BadgeNotificationModel> badges = New<BadgeNotificationModel>();
};

TEST_F(BadgeNotificationModelTest, OnlyARealChangeToNewOrSeenIsAnnounced)
{
    int notices = 0;
    badges->badgeNotificationUpdated.Bind({badges.Get(), [&](BadgeNotificationEnum) { ++notices; }});

    // A badge that was never set already counts as seen, so this changes nothing and asks for no
    // save.
    badges->SetAsSeen(ORDER, "3");
    EXPECT_FALSE(badges->RequireSave());
    badges->SetAsNew(ORDER, "3");
    badges->SetAsNew(ORDER, "3");
    EXPECT_FALSE(badges->IsNew(ORDER, "4"));
    // Locking raises no notice, so the count stays at the one from the first SetAsNew. A plain
    // SetAsSeen afterwards still counts as a change.
    badges->SetAsSeenLocked(ORDER, "3");
    EXPECT_EQ(notices, 1);

    badges->SetAsSeen(ORDER, "3");
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(badges->RequireSave());
}

TEST_F(BadgeNotificationModelTest, ValuesSurviveTheirSavedForm)
{
    badges->SetAsNew(GUILD);
    badges->SetInt(GUILD, 5, "mail");
    // Adds to the stored number: 5 + 2 is saved as the text "7".
    badges->DeltaInt(GUILD, 2, "mail");
    badges->SetString(GUILD, "12", "day");
    const Json saved = JsonWriter().Write(badges->NotificationDatas().At(GUILD));
    EXPECT_EQ(saved, Json::Parse(R"({"Badge_Notifications": [
        {"Name": "RA1_QMVR_Badge_Notification", "Value": "1"},
        {"Name": "RA1_QMVR_Badge_NotificationIntmail", "Value": "7"},
        {"Name": "RA1_QMVR_Badge_NotificationStringday", "Value": "12"}]})"));

    const auto restored = New<BadgeNotificationModel>();
    restored->Initialize({{GUILD, JsonReader().Read<BadgeNotificationSet>(saved)}});
    EXPECT_TRUE(restored->IsNew(GUILD));
    EXPECT_EQ(restored->GetInt(GUILD, "mail"), 7);
    EXPECT_EQ(restored->GetString(GUILD, "day"), "12");
}

TEST_F(BadgeNotificationModelTest, ADamagedStateCountsAsSeen)
{
    // The name occurs twice. The readable "1", which is what SetAsNew stores, does not prevail
    // over the "1x" that fails to parse, and the badge falls back to seen.
    badges->Initialize({{PVP, {{{"RA1_QMVR_Badge_Notification", "1"}, {"RA1_QMVR_Badge_Notification", "1x"}}}}});
    EXPECT_EQ(badges->Get(PVP), BadgeNotificationModel::SEEN_BADGE_STATE);
}

} // namespace
} // namespace Halberd
