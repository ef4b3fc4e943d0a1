#pragma once

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameParts.h"
#include "framework/popups/PopupManager.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/flow/commands/SceneCommands.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {

/// The sample's configuration and texts, the popups' scene and the real local server, for a leaderboard popup opened
/// as its screen opens it; and a reading of what its lists show.
class LeaderboardPopupTest : public ServedGameTest
{
protected:
    LeaderboardPopupTest()
    {
        UseEmptyScenes({"Popup"});
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        GameAccessor::Dispatch(LoadSceneCommand{.sceneNames = {"Popup"}});
        EXPECT_TRUE(RunUntil([] { return Global<Scenes>().Find("Popup") != nullptr; }));
        Connect();
    }

    /// Opens the popup by type, as its opener does, and lets it draw its first tab.
    template <class Popup>
    IPopup& OpenPopup()
    {
        Popup::Open();
        EXPECT_TRUE(RunUntil([] { return Game::Instance().popup.CurrentPopup() != nullptr; }));
        RunSeconds(1);
        return *Game::Instance().popup.CurrentPopup();
    }

    void SwitchTab(IPopup& popup, int tabIndex)
    {
        popup.Owner().Find("Root/Tabs")->RequireComponent<TabPanelWidget>().SwitchTab(tabIndex);
        RunSeconds(1);
    }

    static std::string TextOf(IPopup& popup, std::string_view path)
    {
        return popup.Owner().Find(path)->RequireComponent<CustomText>().GetText();
    }

    /// The texts of the lines that show, with a star on the viewer's own.
    template <class Line>
    std::vector<std::string> Lines(IPopup& popup, std::string_view text)
    {
        std::vector<std::string> lines;
        for (Line* line : popup.Owner().GetComponentsInChildren<Line>()) {
            const std::string name = line->Owner().Find(text)->template RequireComponent<CustomText>().GetText();
            const bool isMarked = line->Owner().template RequireComponent<Image>().GetSprite() == accent;
            lines.push_back(name + (isMarked ? "*" : ""));
        }
        return lines;
    }

    const Ref<Sprite> accent = AssetBundlesHelper::LoadSpriteOrNone("UI/Skins/SlateAccent");
};

} // namespace Testing
