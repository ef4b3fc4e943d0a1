#pragma once

#include "framework/core/BaseGameSetup.h"
#include "framework/core/DeprecatedAssets.h"
#include "framework/core/GameParts.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/Routiner.h"
#include "framework/data/Data.h"
#include "framework/game/Dispatcher.h"
#include "framework/game/Models.h"
#include "framework/game/Services.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/ScreenBlurMaker.h"
#include "framework/states/StateController.h"

namespace Vantor {

/// The root of the core framework, created on first use. Most code reaches its parts through GameAccessor.
class Game
{
public:
    static Game& Instance();

    Game();

    /// Creates the models, states, services, interceptors and mocks, in that order. It enters no state.
    void Setup(const BaseGameSetup& setup);

    /// The soft restart: every part drops what it holds, but nothing is created or unbound.
    void Reset();

    // Created in this order.
    Models models{*this};
    Lifecycle lifecycle;
    Services services{lifecycle};
    Dispatcher dispatcher{lifecycle};
    Routiner routiner;
    StateMachine<StateController> stateMachine;
    const Ref<INetwork> network;
    const Ref<IAssets> assets;
    /// The older loader over assets, for the callers that still name a bundle.
    const Ref<IDeprecatedAssets> assetsLoader;
    Data data{stateMachine};
    const Ref<IBundles> bundles;
    ScreenBlurMaker screenBlurMaker{routiner};
    PopupManager popup;
};

} // namespace Vantor
