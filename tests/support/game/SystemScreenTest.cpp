/*
 * Brings up the popup scene with real texts and an offscreen graphics device, then lets a test
 * photograph and tap it. The constructor waits for the scene to load, which the other methods rely
 * on. Shoot saves a picture for each screen shape and checks the visible texts, and the same list
 * of texts explains a failed lookup.
 */
#include "support/game/SystemScreenTest.h"

#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "platform/graphics/GlDevice.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/SampleConfig.h"

#include <fmt/ranges.h>

namespace Testing {

namespace {

struct ScreenShape
{
    const char* name;
    Vector2Int size;
};

// 1280/720 is 16:9 and 1600/720 is 20:9. The first entry is also the size that Shoot goes back to.
constexpr ScreenShape SHAPES[] = {{"16x9", {1280, 720}}, {"20x9", {1600, 720}}};

// A key needs an underscore and nothing but capitals, digits and underscores: "SHOP_TITLE_2" is
// one, while "OK" has no underscore and "Shop_2" has small letters.
bool LooksLikeRawKey(const std::string& text)
{
    if (text.find("Missing Key") != std::string::npos) {
        return true;
    }
    const bool hasUnderscore = text.find('_') != std::string::npos;
    const bool isAllKeyCharacters =
        std::ranges::all_of(text, [](char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
    return hasUnderscore && isAllKeyCharacters;
}

} // namespace

SystemScreenTest::SystemScreenTest()
{
    SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
    Get<LocalizationModel>().AddContent(ReadSampleTexts());
    GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
    EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
    RunFrames(2);
}

void SystemScreenTest::Shoot(std::string_view name)
{
    const std::filesystem::path folder = BuildPath("screens");
    std::filesystem::create_directories(folder);
    for (const ScreenShape& shape : SHAPES) {
        Global<Screen>().SetNativeSize(shape.size);
        // Lets the game run at the new size before the picture is taken and the texts are read.
        RunSeconds(0.5);
        Global<RenderSystem>().SaveScreenshot(folder / fmt::format("{}-{}.png", name, shape.name));
        for (const std::string& text : VisibleTexts()) {
            EXPECT_FALSE(LooksLikeRawKey(text)) << name << " at " << shape.name << " shows " << text;
        }
    }
    // Later taps and shots start from the first shape again, whichever came last in the loop.
    Global<Screen>().SetNativeSize(SHAPES[0].size);
    RunFrames();
}

SceneObject& SystemScreenTest::FindInPopups(std::string_view path)
{
    // A missing container ends in the same error as a missing child, with the visible texts listed
    // to show which popup is up instead.
    SceneObject* const container = Global<Scenes>().FindObject("/PopUps/Container");
    SceneObject* object = container ? container->Find(path) : nullptr;
    if (!object) {
        throw KeyNotFoundError(
            fmt::format("No popup object {}; the screen shows {}", path, fmt::join(VisibleTexts(), ", ")));
    }
    return *object;
}

void SystemScreenTest::TapOn(std::string_view path)
{
    Tap(FindInPopups(path));
    RunSeconds(0.5);
}

std::vector<std::string> SystemScreenTest::VisibleTexts()
{
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& root : Global<Scenes>().Find("Popup")->Roots()) {
        for (CustomText* text : root->GetComponentsInChildren<CustomText>()) {
            // Inactive objects and empty texts are skipped, so hidden popups can't fail the raw
            // key check.
            if (text->Owner().IsActiveInHierarchy() && !text->GetText().empty()) {
                texts.push_back(text->GetText());
            }
        }
    }
    return texts;
}

} // namespace Testing
