/*
 * Describes a few small types with TypeBuilder and runs them through the code that works from such
 * descriptions: lookup by name, JSON reading and writing, and copying. One JSON text fills a
 * Soldier with nested structs, a map, an owned object and a property, and the reading, writing and
 * copying tests share it. Failed reads must name the exact place of the bad value.
 */
#include "base/math/Color.h"
#include "base/math/Curve.h"
#include "base/types/Copier.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"

#include <gtest/gtest.h>

namespace Base {
namespace {

enum class Role
{
    // The values leave a gap, so a name can't be mistaken for a position: "SUPPORT" must read as
    // 4.
    ASSAULT = 1,
    SUPPORT = 4
};
ENUM_NAMES(Role, ASSAULT, SUPPORT)

struct Rarity
{
    int stars;
};

// A plain struct without Object as its base can be described too. Fields that the JSON leaves out
// keep their defaults, so the gear in SOLDIER stays at level 1.
struct Gear
{
    static void Describe(TypeBuilder<Gear>& type)
    {
        type.Field("level", &Gear::level);
        type.Field("tint", &Gear::tint);
    }

    uint8_t level = 1;
    Color tint;
};

// The virtual destructor and the int make this base take up room ahead of Unit inside a Soldier.
struct IPadding
{
    virtual ~IPadding() = default;
    int padding = 0;
};

class Unit : public Object
{
    DECLARE_TYPE(Unit, Object);

public:
    static void Describe(TypeBuilder<Unit>& type)
    {
        type.Mark(Rarity{3});
        // Reading goes through the setter, so the 250 in SOLDIER arrives as 100; a plain field
        // would store 250.
        type.Property("health", &Unit::health, &Unit::SetHealth);
        type.Method("Heal", &Unit::SetHealth);
    }

    void SetHealth(int value) { health = std::min(value, 100); }

    int health = 0;
};

/// Its Object is not its first base, so a field's place differs from the instance's.
class Soldier : public IPadding, public Unit
{
    DECLARE_TYPE(Soldier, Unit);

public:
    static void Describe(TypeBuilder<Soldier>& type)
    {
        type.Field("nickname", &Soldier::nickname);
        type.Field("role", &Soldier::role);
        type.Field("gear", &Soldier::gear);
        type.Field("stock", &Soldier::stock);
        type.Field("drone", &Soldier::drone);
        type.Field("leader", &Soldier::leader);
    }

    std::optional<std::string> nickname;
    Role role = Role::ASSAULT;
    std::vector<Gear> gear;
    // Keys keep the order in which they came, 4000000000 before 7. The first is too large for a
    // signed int and shows that keys are read as unsigned.
    OrderedMap<uint32_t, std::vector<bool>> stock;
    // The drone belongs to its soldier and is copied with it; the leader is merely pointed at.
    Ref<Soldier> drone;
    Handle<Unit> leader;
};

constexpr std::string_view SOLDIER = R"({"health": 250, "nickname": "Ash", "role": "SUPPORT", "unknown": 1,
    "gear": [{"tint": "#FF0000"}], "stock": {"4000000000": [true], "7": []}, "drone": {"health": 5}})";

TEST(Descriptor, KnowsNamesBasesMarksAndMethods)
{
    const Ref<Unit> unit = TypeOf<Soldier>().Create<Unit>();
    EXPECT_EQ(unit->TypeName(), "Soldier");
    EXPECT_TRUE(unit->GetType().IsA(TypeOf<Unit>()));
    EXPECT_FALSE(TypeOf<Unit>().IsA(unit->GetType()));
    EXPECT_EQ(unit->GetType().FindMark<Rarity>()->stars, 3);
    // The mark sits on Unit: FindMark also looks through the bases, FindOwnMark doesn't.
    EXPECT_EQ(unit->GetType().FindOwnMark<Rarity>(), nullptr);

    unit->GetType().FindMethod("Heal")->Invoke(*unit, 40);
    EXPECT_EQ(unit->health, 40);
}

TEST(Descriptor, ReadsAndWritesEveryKindOfField)
{
    Soldier soldier;
    JsonReader().Read(soldier, Json::Parse(SOLDIER));
    EXPECT_EQ(soldier.health, 100);
    EXPECT_EQ(soldier.nickname, "Ash");
    EXPECT_EQ(soldier.role, Role::SUPPORT);
    EXPECT_EQ(soldier.gear.at(0).level, 1);
    EXPECT_EQ(soldier.gear.at(0).tint, Color::RED);
    EXPECT_EQ(soldier.stock.Keys(), (std::vector<uint32_t>{4000000000, 7}));
    EXPECT_EQ(soldier.drone->health, 5);

    const Json written = JsonWriter().Write(soldier);
    EXPECT_EQ(written.At("stock").ToText(), R"({"4000000000":[true],"7":[]})");
    // Comparing JSON with JSON covers all described fields at once, without an equality operator
    // on Soldier.
    EXPECT_EQ(JsonWriter().Write(JsonReader().Read<Ref<Soldier>>(written)), written);
}

TEST(Descriptor, NamesThePlaceOfABadValue)
{
    // Paths count list items from 0, and a bad map key is named by the key itself. 256 is one more
    // than a uint8_t holds. When the whole value is of the wrong kind, the path is empty.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"gear": [{}, {"level": 256}]})", "/gear/1/level"},
        {R"({"drone": {"role": "COOK"}})", "/drone/role"},
        {R"({"stock": {"-1": []}})", "/stock/-1"},
        {R"({"health": "full"})", "/health"},
        {R"([1])", ""},
        {R"("soldier")", ""},
    };
    for (const auto& [text, path] : cases) {
        try {
            JsonReader().Read<Ref<Soldier>>(Json::Parse(text));
            ADD_FAILURE() << text;
        } catch (const JsonPathError& error) {
            EXPECT_EQ(error.Path(), path);
        }
    }
}

TEST(Descriptor, ACopyOwnsCopiesAndRedirectsHandlesThatPointInside)
{
    Soldier captain;
    Soldier soldier;
    JsonReader().Read(soldier, Json::Parse(SOLDIER));
    soldier.leader = &captain;
    // This handle leads back to the object being copied, so the copier must know the new soldier
    // before it can set the handle in the new drone. The captain lies outside, so that handle
    // keeps its target.
    soldier.drone->leader = &soldier;

    const Ref<Soldier> copy = Cast<Soldier>(Copier().Copy(soldier));
    EXPECT_EQ(JsonWriter().Write(copy), JsonWriter().Write(soldier));
    EXPECT_NE(copy->drone, soldier.drone);
    EXPECT_EQ(copy->leader, &captain);
    EXPECT_EQ(copy->drone->leader, copy);
}

TEST(Descriptor, CurveKeysWithoutTangentsAreJoinedByLines)
{
    const Curve curve = JsonReader().Read<Curve>(Json::Parse("[[0, 0], [1, 4], [3, 0]]"));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1);
}

} // namespace
} // namespace Base
