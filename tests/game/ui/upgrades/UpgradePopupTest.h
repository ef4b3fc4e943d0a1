/*
 * Gives the upgrade popup tests one fixture: it loads the configuration and the popup scene, picks
 * a starting soldier, and has helpers to stock the player, open a popup and read its objects. A
 * test calls Equip or SelectSoldier first, then Open, and then looks things up with In, Text and
 * StateOf. Soldier() reads the client's model, so tests can hold it against the saved progression.
 */
#pragma once

#include "engine/render/Screen.h"
#include "engine/render/pipeline/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/popups/PopupManager.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/stats/Stat.h"
#include "game/data/training/SoldierTrainingModel.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "platform/graphics/GlDevice.h"
#include "server/Rules.h"
#include "support/TestPaths.h"
#include "support/engine/Taps.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Halberd {

using namespace ItemIdHelper;

// The training stepper shows the player's level as its maximum, and no level beyond it is offered.
inline constexpr int PLAYER_LEVEL = 6;

/// The upgrade popups of one of the new player's soldiers, driven by taps against the real local server.
class UpgradePopupTest : public Testing::ServedGameTest
{
protected:
    UpgradePopupTest()
    {
        SetGlobal<GraphicsDevice>(GlDevice::CreateOffscreen());
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(Testing::ReadSampleTexts());
        UseEmptyScenes({SceneHelper::POP_UPS_SCENE_NAME});
        Global<Scenes>().LoadNow(SceneHelper::POP_UPS_SCENE_NAME);
        // Takes the first entry, so the rules must list at least one starting soldier.
        soldierId = ServerRules().startingSoldierIdsByCell.begin()->value;
    }

    /// The player at a level that leaves room to train, with this much cash and of each training material.
    void Equip(int cash, int materials, int playerLevel = PLAYER_LEVEL, int tokens = 0)
    {
        const uint32_t tokenId = Get<ItemsConfigModel>().tokenIdsBySoldierId.At(soldierId);
        Arrange([&](GameServer::Player& edited) {
            edited.record.playerLevel = playerLevel;
            // Give adds, so each amount is passed as a difference and may be negative: 30 held and
            // 10 wanted gives -20.
            edited.Give(tokenId, tokens - edited.Quantity(tokenId));
            edited.Give(CASH, cash - edited.Quantity(CASH));
            for (const uint32_t material : TRAINING_MATERIAL_IDS) {
                edited.Give(material, materials - edited.Quantity(material));
            }
        });
        SelectSoldier();
    }

    /// Selects the soldier at the hub, with the models as the start-up fills them once the player has been read.
    void SelectSoldier()
    {
        States().ChangeState<HUBState>();
        RunFrames(2);
        PlayerSessionModel& session = Get<PlayerSessionModel>();
        Testing::FillRoster(Get<PlayerProgressionModel>(), session);
        session.SetSelectedSoldierConfig(Get<SoldiersConfigModel>().soldiersById.At(soldierId));
    }

    // T needs a static Open() and an IsShowed(). EXPECT_TRUE stands here because ASSERT_TRUE
    // cannot be used in a function that returns a value. The reference is good only while the
    // popup lives.
    template <class T>
    T& Open()
    {
        T::Open();
        EXPECT_TRUE(RunUntil([] { return Shown<T>() && Shown<T>()->IsShowed(); }));
        RunFrames(2);
        return *Shown<T>();
    }

    // Null when no popup is current and also when the current one is of another type, so a popup
    // that another has replaced counts as not shown.
    template <class T>
    static T* Shown()
    {
        return dynamic_cast<T*>(GameAccessor::Popup().CurrentPopup().Get());
    }

    static SceneObject& In(const Component& popup, const std::string& path)
    {
        SceneObject* found = popup.Owner().Find(path);
        if (!found) {
            throw std::runtime_error("no " + path);
        }
        return *found;
    }

    // Within the fixtures the name Text means this method, so the UI class has to be written
    // Engine::Text there.
    static std::string Text(const Component& popup, const std::string& path)
    {
        return In(popup, path).RequireComponent<CustomText>().GetText();
    }

    static ButtonStateId StateOf(const Component& popup, const std::string& path)
    {
        return In(popup, path).RequireComponent<HB_StandardButton>().CurrentStateId();
    }

    // Looked up on each call, so a RunUntil condition that uses it sees the model change.
    const SoldierProgression& Soldier() const
    {
        return *Get<PlayerProgressionModel>().soldierIdToSoldierProgression.At(soldierId);
    }

    /// Draws the popup at two shapes of screen, and fails on a text that shows a raw key.
    void Shoot(const Component& popup, std::string_view name)
    {
        const std::filesystem::path folder = Testing::BuildPath("screens");
        std::filesystem::create_directories(folder);
        // The second size stays set on return, so taps after a Shoot act on the 1600x720 layout.
        for (const auto& [shape, size] : {std::pair{"16x9", Vector2Int{1280, 720}}, {"20x9", Vector2Int{1600, 720}}}) {
            Global<Screen>().SetNativeSize(size);
            RunSeconds(0.5);
            Global<RenderSystem>().SaveScreenshot(folder / (std::string(name) + "-" + shape + ".png"));
            for (CustomText* text : popup.Owner().GetComponentsInChildren<CustomText>()) {
                // Raw keys such as LEVEL_MAX_REACHED contain underscores, so an underscore in a
                // text counts as one, and genuine texts must do without it.
                EXPECT_EQ(text->GetText().find('_'), std::string::npos) << shape << " shows " << text->GetText();
            }
        }
    }

    uint32_t soldierId = 0;
};

} // namespace Halberd
