/*
 * Carries out the preview commands: it works out which bundles a soldier or weapon needs, requests
 * those that are not there, and creates the model once they are. RequireMissingBundles is the
 * common path, with the creation passed along as a callback. A failed download loops through
 * OnBundleFailed and TryRequireBundleAgain, apart from the task that waits for the bundles. The
 * pool holds the previews, and the remove, clear and reset handlers empty it.
 */
#include "game/presentation/soldier-previews/UISoldierService.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/Template.h"
#include "framework/core/Routiner.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/bundles/Bundles.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/UIModel.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/presentation/bundle-fetching/BundleRequests.h"

namespace Halberd {
namespace {

OrderedSet<std::string> GetBundlesForSoldier(const SoldierConfig& soldier)
{
    // Only the current weapon's bundles are gathered; other weapons are fetched by their own
    // command.
    const WeaponConfig& weapon = *soldier.idToWeapons.At(UISoldiersPool::CurrentWeaponId(soldier));
    OrderedSet<std::string> names;
    names.Add(soldier.bundleName);
    for (const std::string& name : AssetBundlesHelper::GetBundlesForWeapon(weapon.bundleName, Bundles::Instance())) {
        names.Add(name);
    }
    return names;
}

bool IsAssetBundleAvailable(const std::string& name)
{
    // With bundles disabled every name counts as available, so nothing is requested and callbacks
    // run at once.
    return Bundles::Instance().Disabled() || Bundles::Instance().Get(name);
}

void CleanUpPreviousBundleCached(const std::string& name)
{
    // An exception must not escape, or it would end TryRequireBundleAgain before it repeats the
    // request.
    try {
        const Bundles::ObsoleteBundles obsolete = Bundles::Instance().CheckBundlesObsolete({name});
        if (!obsolete.names.empty()) {
            Bundles::Instance().ClearCachedBundles(obsolete.names);
        }
    } catch (const std::exception& exception) {
        LiveLogger::LogError("Failed to clean up previously cached bundles " + name, exception);
    }
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first suspension.
Task<> WaitForRequiredBundles(std::vector<std::string> names, Action onBundlesAvailable)
{
    // Waiting in turn costs no extra time, as all the downloads have been requested beforehand.
    // The callback runs after the last one.
    for (const std::string& name : names) {
        co_await WaitForBundle(name);
    }
    onBundlesAvailable();
}

} // namespace

UISoldierService::UISoldierService() : _uiSoldiersModel(GetModel<UISoldiersModel>()), _uiSoldiersPool(*_uiSoldiersModel)
{
    BindCommand(&UISoldierService::OnRequireSoldiersCommand);
    BindCommand(&UISoldierService::OnRequireWeaponCommand);
    BindCommand(&UISoldierService::OnRemoveSoldiersPreviewCommand);
    BindCommand(&UISoldierService::OnClearSoldiersPreviewCommand);
    StateMachine().onStateChanged.Add({this, &UISoldierService::ApplicationStateChangedHandler});
    // _uiModel, which the bundle requests use, can only be fetched after this signal.
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &UISoldierService::OnTesselReady});
}

void UISoldierService::OnTesselReady()
{
    _uiModel = GetTesselModel<UIModel>(this);
}

void UISoldierService::OnReset()
{
    _uiSoldiersPool.ClearAll();
}

void UISoldierService::ApplicationStateChangedHandler(StateController*, StateController& next)
{
    if (next.IsLauncher()) {
        Routiner().Start(LoadPlaceholderTemplate());
    }
}

Task<> UISoldierService::LoadPlaceholderTemplate()
{
    const Ref<Template> placeholder = co_await Assets().LoadAsync<Template>(PLACEHOLDER_MODEL_PATH);
    _uiSoldiersModel->placeholderTemplate = placeholder;
}

void UISoldierService::OnRequireSoldiersCommand(const RequestSoldierPreviewCommand& command)
{
    if (command.soldiers.empty()) {
        LiveLogger::LogError("Cannot require no soldier!");
    }
    for (const Ref<SoldierConfig>& soldier : command.soldiers) {
        if (!soldier) {
            LiveLogger::LogError("Cannot process a null soldierConfig.");
            // One null entry does not hold up the others in the list.
            continue;
        }
        RequireMissingBundles(GetBundlesForSoldier(*soldier),
                              {this, [this, soldier] { TryInstantiateWithLogs(*soldier); }});
    }
}

void UISoldierService::OnRequireWeaponCommand(const RequestWeaponCommand& command)
{
    if (!command.weaponConfig) {
        LiveLogger::LogError("Cannot load weapon " + std::to_string(command.weaponId));
        return;
    }
    // Copies the whole command, so that the preview, the weapon and the callback are still at hand
    // after a download.
    const auto equip = [command] {
        // The preview may have been destroyed during the download.
        if (command.uiSoldier->soldierRoot) {
            UISoldiersPool::InstantiateWeapon(*command.uiSoldier, command.weaponConfig->weaponId);
            command.weaponLoadedCallback(*command.uiSoldier, command.weaponConfig->weaponId);
        }
    };
    RequireMissingBundles(AssetBundlesHelper::GetBundlesForWeapon(command.weaponConfig->bundleName, Bundles()),
                          {this, equip});
}

void UISoldierService::OnRemoveSoldiersPreviewCommand(const RemoveSoldierPreviewCommand& command)
{
    if (command.soldiers.empty()) {
        LiveLogger::LogError("Cannot remove no soldiers!");
    }
    for (const Ref<SoldierConfig>& soldier : command.soldiers) {
        _uiSoldiersPool.Destroy(soldier->id);
    }
}

void UISoldierService::OnClearSoldiersPreviewCommand(const ClearSoldiersPreviewCommand&)
{
    _uiSoldiersPool.ClearAll();
}

void UISoldierService::TryInstantiateWithLogs(SoldierConfig& soldier)
{
    if (!_uiSoldiersPool.Instantiate(soldier)) {
        LiveLogger::LogError("Failed to instantiate the " + soldier.FullNameSystem() + " soldier.");
    }
}

// Runs the callback before returning when nothing is missing, and otherwise in a later step of the
// task. Callers must be ready for both. Of three names with one available, two are requested and
// awaited.
void UISoldierService::RequireMissingBundles(const OrderedSet<std::string>& bundleNames, Action onBundlesAvailable)
{
    std::vector<std::string> missing(bundleNames.begin(), bundleNames.end());
    std::erase_if(missing, IsAssetBundleAvailable);
    if (missing.empty()) {
        onBundlesAvailable();
        return;
    }
    // The request comes first: the next statement moves the list away.
    RequireBundles(_uiModel, missing, {}, {this, &UISoldierService::OnBundleFailed});
    Routiner().Start(WaitForRequiredBundles(std::move(missing), std::move(onBundlesAvailable)));
}

void UISoldierService::OnBundleFailed(const BundleMetadata& bundle)
{
    LiveLogger::LogError("Failed to download the " + bundle.name + " bundle");
    // The name is copied into the coroutine, so the metadata need not outlive this handler.
    Routiner().Start(TryRequireBundleAgain(bundle.name));
}

Task<> UISoldierService::TryRequireBundleAgain(std::string bundleName)
{
    // Leaves the failure callback before asking again, so that a request which fails at once
    // cannot recurse. Repeated failures cost at least a frame each.
    co_await NextFrame();
    CleanUpPreviousBundleCached(bundleName);
    // Passes the same failure handler again, which closes the loop; there is no limit on the
    // attempts.
    RequireBundle(_uiModel, bundleName, {}, {this, &UISoldierService::OnBundleFailed});
}

} // namespace Halberd
