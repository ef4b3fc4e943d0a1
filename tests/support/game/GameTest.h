#pragma once

#include "framework/game/Game.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/localization/CultureInfoEx.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScriptedHttp.h"

#include <string_view>
#include <vector>

namespace Testing {

using namespace Halberd;

/// The real Game, with the game's setup, content and context, but without the start-up jobs: Tessel is ready, the
/// models are empty, no state is current, and the only server is `http`.
class GameTest : public EngineTest
{
protected:
    enum class ContextStart
    {
        AT_ONCE,
        LATER, ///< With CreateContext, or with a scene that has the proxy.
    };

    /// The application's mode, which chooses its setup.
    enum class Mode
    {
        GAME,
        QA_TOOL,
    };

    explicit GameTest(ContextStart contextStart = ContextStart::AT_ONCE, Mode mode = Mode::GAME);

    /// Runs the frame in which Tessel becomes ready.
    void CreateContext();

    /// Tells the views and services that the start-up has finished.
    static void FinishStartup();

    /// Runs the jobs that read the configuration files. False when one has failed.
    bool LoadConfiguration();

    /// Logs in with an empty answer, so that the game's requests reach `http` from now on.
    void LogIn();

    /// Hides every scene of the game behind an empty one, for a test of states and not of their screens.
    void UseEmptyScenes(const std::vector<std::string_view>& realScenes = {});

    /// Empty scenes but for the popups' canvas, which is loaded, so that the game's popups can show.
    void UseEmptyScenesWithPopups();

    /// Loads the popups' canvas beside the game's real scenes, so that the game's popups can show.
    void LoadPopups();

    /// Speaks the culture, with the sample game's texts in it, as a test of a screen in every language does.
    static void UseSampleTexts(const CultureInfoEx& culture);

    static ApplicationStateMachine& States() { return Game::Instance().stateMachine; }

    /// A model of either framework, or a service of the context. Throws when there is none.
    template <class T>
    static T& Get()
    {
        if constexpr (std::is_base_of_v<Vantor::IModel, T>) {
            return *GameAccessor::GetModel<T>();
        } else if constexpr (std::is_base_of_v<Tessel::IModel, T>) {
            return *GetTesselModel<T>(nullptr);
        } else {
            return *GetTesselService<T>();
        }
    }

    /// Creates the event and runs its controllers.
    template <class E, class... Args>
    static void Send(Args&&... args)
    {
        DispatchTessel(nullptr, New<E>(std::forward<Args>(args)...));
    }

    ScriptedHttp& http = ScriptedHttp::Install();
};

} // namespace Testing
