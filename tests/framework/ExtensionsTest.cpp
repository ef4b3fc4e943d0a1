/*
 * Exercises small helper functions on the test engine: text for reflected fields, ordered maps,
 * dates, clearing children, image sprites and joined tasks. The cases that depend on timing follow
 * one pattern: they act, check what holds at once, then run frames or seconds and check what has
 * changed since. Sprites and scene objects are watched through handles, which turn false once
 * their target is gone. The image cases have their own fixture, since they need sprite resources
 * and an image in the scene.
 */
#include "engine/assets/Resources.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/SpriteSheet.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extensions/DateTimeExtension.h"
#include "framework/extensions/DictionaryExtension.h"
#include "framework/extensions/ImageExtensions.h"
#include "framework/extensions/ObjectExtension.h"
#include "framework/extensions/TaskExtensions.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/extensions/TypeExtension.h"
#include "support/engine/EngineTest.h"

namespace Vantor {
namespace {

using ExtensionsTest = Testing::EngineTest;

enum class Side
{
    BLUE,
    RED
};
ENUM_NAMES(Side, BLUE, RED)

struct Parameters
{
    static void Describe(TypeBuilder<Parameters>& type)
    {
        type.Field("side", &Parameters::side);
        type.Field("isHard", &Parameters::isHard);
        type.Field("name", &Parameters::name);
    }

    Side side = Side::RED;
    bool isHard = true;
    std::optional<std::string> name;
};

TEST_F(ExtensionsTest, AMembersValueHasATextUnlessItIsAbsent)
{
    // Reads the named field from a freshly built Parameters, so the expected texts are its default
    // values.
    const auto text = [](const char* name) {
        return GetStringValue(*TypeOf<Parameters>().FindField(name), Parameters());
    };
    EXPECT_EQ(text("side"), "RED");
    EXPECT_EQ(text("isHard"), "True");
    // The optional has no value by default, and asking for its text throws instead of giving an
    // empty string.
    EXPECT_THROW(text("name"), NullError);
}

TEST_F(ExtensionsTest, AnObjectsColouredTextIsItsClass)
{
    const SceneObject sceneObject;
    EXPECT_EQ(ObjectExtension::Color(&sceneObject, Color::RED), "SceneObject");
    EXPECT_EQ(ObjectExtension::Color(nullptr, Color::RED), "");
}

TEST_F(ExtensionsTest, AddRangeOverridesOnlyWhenAsked)
{
    using Map = OrderedMap<int, int>;
    Map map = {{1, 10}};
    // With false, key 1 keeps 10 and just the new key 2 is added; with true, 11 replaces 10.
    AddRange(map, {{1, 11}, {2, 20}}, false);
    EXPECT_EQ(map, (Map{{1, 10}, {2, 20}}));
    AddRange(map, {{1, 11}}, true);
    EXPECT_EQ(map.At(1), 11);
}

TEST_F(ExtensionsTest, ConvertsDates)
{
    // Two seconds before the start of 1970 in UTC, so the count is negative.
    EXPECT_EQ(ToUnixTimeString(DateTime(1969, 12, 31, 23, 59, 58)), "-2");
    // Noon at an offset of two hours ahead is 10:00 in UTC, which is then turned into local time.
    EXPECT_EQ(ToLocalDateTimeString("2024-03-01T12:00:00+02:00").value, DateTime(2024, 3, 1, 10).ToLocalTime());
    // Text that is no date comes back unchanged, with no value beside it.
    EXPECT_EQ(ToLocalDateTimeString("soon").text, "soon");
    EXPECT_FALSE(ToLocalDateTimeString("soon").value);
}

TEST_F(ExtensionsTest, WritesLocalDatesInTheCurrentCulture)
{
    const DateTime local = DateTime(2026, 2, 3, 12, 1, 21).ToLocalTime();
    const std::string utc = DateTime(2026, 2, 3, 12, 1, 21).ToText();
    EXPECT_EQ(ToLocalDateTimeString(utc).text, local.Format("MM/dd/yyyy HH:mm:ss"));

    // The culture is read at each call, so replacing the global changes the next text. The date
    // and time patterns are joined by one space.
    Global<DateTimeCulture>() = {"dd.MM.yyyy", "H:mm:ss"};
    EXPECT_EQ(ToLocalDateTimeString(utc).text, local.Format("dd.MM.yyyy") + " " + local.Format("H:mm:ss"));
    Global<DateTimeCulture>() = {"yyyy/MM/dd", "H:mm:ss"};
    EXPECT_EQ(ToLocalDateTimeString(utc).text, local.Format("yyyy/MM/dd H:mm:ss"));
}

TEST_F(ExtensionsTest, ClearChildrenDetachesAtOnceAndDestroysLater)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject::Create("First", &parent);
    const Handle<SceneObject> second = &SceneObject::Create("Second", &parent);
    ClearChildren(&parent);
    // The parent is already empty, while the child itself lives on until a frame has run.
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(second);
    RunFrames();
    EXPECT_FALSE(second);
}

class ImageExtensionsTest : public Testing::EngineTest
{
protected:
    ImageExtensionsTest() { AddResources({{"Big.sprite", SpriteFile(false)}, {"Icon.sprite", SpriteFile(true)}}); }

    static std::string SpriteFile(bool isPacked)
    {
        SpriteSheet sheet;
        sheet.sprites.push_back({.area = {0, 0, 1, 1}});
        // This flag is the sole difference between the two files: Icon may be packed, Big may not.
        sheet.mayJoinAtlas = isPacked;
        return sheet.Write(Bitmap({1, 1}));
    }

    Image& image = SceneObject::Create("Picture").AddComponent<Image>();
};

TEST_F(ImageExtensionsTest, ASwapFreesTheOldPictureUnlessItIsTheSameOrPacked)
{
    const Handle<Sprite> big = Resources::Require<Sprite>("Big");
    const Handle<Sprite> icon = Resources::Require<Sprite>("Icon");
    ImageExtensions::SetSprite(&image, big.Lock());
    // Setting the same sprite again must not free it, because the image still shows it. The direct
    // call on the image then clears the picture without going through the extension, so Big stays
    // loaded.
    ImageExtensions::SetSprite(&image, big.Lock());
    image.SetSprite(nullptr);
    ASSERT_TRUE(big);

    // The image goes from nothing to Big, from Big to Icon, then from Icon to nothing. Leaving Big
    // frees it, while leaving Icon does not, as Icon is packed.
    for (const Handle<Sprite>& sprite : {big, icon, Handle<Sprite>()}) {
        ImageExtensions::SetSprite(&image, sprite.Lock());
    }
    EXPECT_FALSE(big);
    EXPECT_TRUE(icon);
}

TEST_F(ImageExtensionsTest, ADelayedSpriteReachesAnInactiveImageButNotADestroyedOne)
{
    image.Owner().SetActive(false);
    ImageExtensions::SetSpriteDelayed(&image, Resources::Require<Sprite>("Big"));
    // After 0.1 seconds the sprite is still pending; by 0.3 in all it has arrived, even though the
    // owner is inactive.
    RunSeconds(0.1);
    EXPECT_FALSE(image.GetSprite());
    RunSeconds(0.2);
    EXPECT_EQ(ImageExtensions::GetName(&image), "Big");

    ImageExtensions::SetSpriteDelayed(&image, nullptr);
    // The image goes away while a change is pending, and the run then passes the moment when that
    // change was due.
    image.Owner().Destroy();
    RunSeconds(0.3);
}

TEST_F(ExtensionsTest, WhenAllEndsWithItsTasksOrWithTheCancellation)
{
    const SceneObject& owner = SceneObject::Create("Owner");
    const Future<> failing;
    const Future<> slow;
    const Future<> cancellation;
    // This cancellation is never completed, so the wait can end just through its tasks.
    const Future<> patient = StartTask(owner, TaskExtensions::WhenAll({failing, slow}, Future<>()));
    const Future<> hasty = StartTask(owner, TaskExtensions::WhenAll({failing, slow}, cancellation));
    // With no tasks to wait for, it succeeds without a frame having to run.
    EXPECT_TRUE(StartTask(owner, TaskExtensions::WhenAll({}, cancellation)).HasSucceeded());

    failing.Fail(std::make_exception_ptr(Error("broke")));
    cancellation.Cancel();
    RunFrames();
    EXPECT_TRUE(hasty.IsCancelled());
    // A failed task counts as ended, but the slow one is still open, so the patient wait goes on.
    EXPECT_FALSE(patient.IsDone());

    slow.Resolve();
    RunFrames();
    // The wait itself succeeds although one task failed; the error stays with that task's own
    // future.
    EXPECT_TRUE(patient.HasSucceeded());
    EXPECT_THROW(failing.Result(), Error);
}

} // namespace
} // namespace Vantor
