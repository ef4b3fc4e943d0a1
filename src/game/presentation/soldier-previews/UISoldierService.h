/*
 * Declares the service that answers the soldier preview commands. The handlers are private, since
 * the constructor binds them to their commands, and work reaches the pool only through them,
 * through bundle callbacks or on reset.
 */
#pragma once

#include "base/tasks/Task.h"
#include "framework/game/Service.h"
#include "game/data/previews/UISoldiersPool.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

#include <optional>

namespace Vantor {
class BundleMetadata;
class StateController;
} // namespace Vantor

namespace Halberd {

class UIModel;

/// Makes the models that the menus show of soldiers, once their bundles are loaded. A download that fails is asked for
/// again until it succeeds.
class UISoldierService final : public Service
{
    DECLARE_TYPE(UISoldierService, Service);

public:
    static constexpr char PLACEHOLDER_MODEL_PATH[] =
        "Templates/Agents/Soldiers/Placeholder_Soldier/Placeholder_Soldier";

    UISoldierService();

private:
    void OnTesselReady();
    void OnReset() override;
    void ApplicationStateChangedHandler(StateController* previous, StateController& next);
    Task<> LoadPlaceholderTemplate();

    void OnRequireSoldiersCommand(const RequestSoldierPreviewCommand& command);
    void OnRequireWeaponCommand(const RequestWeaponCommand& command);
    void OnRemoveSoldiersPreviewCommand(const RemoveSoldierPreviewCommand& command);
    void OnClearSoldiersPreviewCommand(const ClearSoldiersPreviewCommand& command);
    void TryInstantiateWithLogs(SoldierConfig& soldier);

    // Takes any set of names, so soldiers and weapons share one way of loading.
    void RequireMissingBundles(const OrderedSet<std::string>& bundleNames, Action onBundlesAvailable);
    void OnBundleFailed(const BundleMetadata& bundle);
    // The name is held by value, because the coroutine suspends before using it.
    Task<> TryRequireBundleAgain(std::string bundleName);

    // Empty until OnTesselReady.
    Handle<UIModel> _uiModel;
    Handle<UISoldiersModel> _uiSoldiersModel;
    // Must stay below _uiSoldiersModel: members are initialised in order of declaration, and the
    // pool is built from that model.
    UISoldiersPool _uiSoldiersPool;
};

} // namespace Halberd
