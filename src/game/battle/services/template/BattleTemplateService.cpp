/*
 * Swaps the arena's cover placeholders for pooled covers and switches its smart-object anchors on
 * and off. Covers are picked from the current arena's configurations, placed under one shared root
 * and remembered, so that they can be given back when the battle ends. Anchors are collected from
 * the children of a root the first time they are enabled and kept by arena id until they are
 * disabled. Both halves depend on the arena model, which is fetched once Tessel is ready.
 */
#include "game/battle/services/template/BattleTemplateService.h"

#include "ai/runtime/smart-objects/SmartObject.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/world/Environment.h"
#include "base/math/Random.h"
#include "base/math/Rotation.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/arena/CoverComponent.h"
#include "game/data/arenas/ArenaModel.h"

namespace Halberd {

namespace {

constexpr char COVERS_ROOT_NAME[] = "CoversPool";
constexpr char CAMERA_ANCHOR_NAME[] = "skevrincamera";
constexpr char CAMERA_ANCHOR_LAYER[] = "SkevrinCamera";

} // namespace

void BattleTemplateService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
}

void BattleTemplateService::OnCustomTesselReady()
{
    _arenaModel = GetTesselModel<ArenaModel>(this);
}

SceneObject& BattleTemplateService::CoversRoot()
{
    // The root is made on first use, and made again for the next battle because EndBattle clears
    // the handle.
    if (!_coversRoot) {
        _coversRoot = &SceneObject::Create(COVERS_ROOT_NAME);
    }
    return *_coversRoot;
}

void BattleTemplateService::ReplaceCoversByAssets(const std::vector<Handle<CoverComponent>>& covers)
{
    SceneObject& root = CoversRoot();
    // Without a model or a current arena this stays null, and each valid placeholder then ends in
    // the missing configurations branch below.
    const Ref<ArenaConfig> arena = _arenaModel ? _arenaModel->CurrentArena() : nullptr;
    for (int index = 0; index < static_cast<int>(covers.size()); ++index) {
        const Handle<CoverComponent>& placeholder = covers[index];
        if (!placeholder) {
            LiveLogger::LogError(fmt::format("Can't replace cover as is missing at index {}", index));
            continue;
        }
        SceneObject& spot = placeholder->Owner();
        // Size 0 means that no size was chosen for the placeholder, so there is nothing to look
        // up.
        if (static_cast<int>(placeholder->size) == 0) {
            const Engine::Scene* scene = spot.GetScene();
            LiveLogger::LogError("Cover " + spot.Name() + " in " + (scene ? scene->Name() : std::string()) +
                                 " has no cover type assigned.");
            continue;
        }
        const std::vector<Ref<CoverConfig>>* configs = arena ? arena->coverConfigs.Find(placeholder->size) : nullptr;
        if (!configs || configs->empty()) {
            LiveLogger::LogError(fmt::format("Did not found cover configs for the cover size {} of arena {}",
                                             static_cast<int>(placeholder->size), arena ? arena->name : ""));
            continue;
        }
        // The result indexes the list, so the upper bound must be exclusive: three configurations
        // give 0, 1 or 2. Each placeholder draws on its own, so the same cover may appear several
        // times.
        const Ref<CoverConfig>& config = (*configs)[Global<Random>().Range(0, static_cast<int>(configs->size()))];
        const Ref<CoverPoolObject> cover = _coverPool.InstanceOf<CoverPoolObject>(config->id, false);
        // The pool is asked by configuration id. An object that already has its instance is only
        // moved, while a new one gets its configuration before it is instantiated.
        if (!cover->Instance()) {
            cover->config = config;
            cover->Instantiate();
        }
        // Half of the covers are turned around for variety, about the placeholder's own vertical
        // axis: a spot facing 90 degrees gives 90 or 270.
        const float turn = Global<Random>().Range(0, 2) == 0 ? 0.0f : 180.0f;
        const Quaternion rotation = spot.transform.Rotation() * Math::FromEuler(0, turn, 0);
        cover->Reposition(spot.transform.Position(), rotation, &root);
        _currentCovers.push_back(cover);
    }
}

void BattleTemplateService::FreeCovers()
{
    for (const Ref<CoverPoolObject>& cover : _currentCovers) {
        // Covers go back one by one before the pool itself is disposed of, and the list is emptied
        // so that currentCovers() no longer reports them.
        cover->Free();
    }
    _currentCovers.clear();
    _coverPool.Dispose();
}

void BattleTemplateService::EndBattle()
{
    // The covers were placed under the root, so they are given back before it is destroyed.
    FreeCovers();
    if (_coversRoot) {
        _coversRoot->Destroy();
    }
    _coversRoot = nullptr;
}

void BattleTemplateService::EnableAnchors(SceneObject& anchorRoot)
{
    anchorRoot.SetActive(true);
    // Id 0 stands for having no current arena, and such anchors are kept under that key.
    const int arenaId = _arenaModel && _arenaModel->CurrentArena() ? _arenaModel->CurrentArena()->id : 0;
    // This list exists only when anchors are enabled again without a DisableAnchors in between.
    // The children are not scanned again, so anchors added since then are not noticed.
    if (const auto* anchors = _arenaIdToAnchors.Find(arenaId)) {
        for (const Handle<Quillon::SmartObjectController>& anchor : *anchors) {
            if (anchor) {
                anchor->Owner().SetActive(true);
                anchor->CreateAndRegister();
            }
        }
        return;
    }
    // The entry is added even when the root has no children, so an empty result is remembered too.
    std::vector<Handle<Quillon::SmartObjectController>>& anchors = _arenaIdToAnchors.GetOrAdd(arenaId);
    for (int index = 0; index < anchorRoot.ChildCount(); ++index) {
        SceneObject& child = anchorRoot.Child(index);
        auto* controller = child.GetComponent<Quillon::SmartObjectController>();
        if (!controller) {
            controller = &child.AddComponent<Quillon::SmartObjectController>();
            LiveLogger::Log("Null SmartObject Controller on anchor '" + child.Name() + "'");
            // The name is lowered before the search, so the constant must stay in lower case;
            // "SkevrinCamera_2" matches. Only a controller added here gets the camera layer, and
            // one that was already present keeps its own.
            if (Unicode::ToLower(child.Name()).find(CAMERA_ANCHOR_NAME) != std::string::npos) {
                const Vector3 at = child.transform.Position();
                LiveLogger::LogWarning(
                    fmt::format("Setup a corrupted anchor name '{}' at ({}, {}, {})", child.Name(), at.x, at.y, at.z));
                controller->layer = CAMERA_ANCHOR_LAYER;
            }
        }
        child.SetActive(true);
        anchors.push_back(controller);
    }
}

void BattleTemplateService::DisableAnchors(SceneObject&)
{
    // The list is found by the current arena's id, so the arena must still be the one that
    // EnableAnchors ran for.
    const int arenaId = _arenaModel && _arenaModel->CurrentArena() ? _arenaModel->CurrentArena()->id : 0;
    if (const auto* anchors = _arenaIdToAnchors.Find(arenaId)) {
        for (const Handle<Quillon::SmartObjectController>& anchor : *anchors) {
            if (!anchor) {
                continue;
            }
            SceneObject& owner = anchor->Owner();
            // Counting down keeps the remaining indices valid whether or not Destroy detaches a
            // child at once.
            for (int index = owner.ChildCount() - 1; index >= 0; --index) {
                owner.Child(index).Destroy();
            }
            if (const Ref<Quillon::SmartObject> smartObject = anchor->smartObject) {
                // The smart object leaves its environment before its owner is switched off; one
                // that has no environment needs no removal.
                if (smartObject->environment) {
                    smartObject->environment->RemoveSmartObject(*smartObject);
                }
            }
            owner.SetActive(false);
        }
    }
    // Forgetting the lists of all arenas makes the next EnableAnchors scan its root afresh.
    _arenaIdToAnchors.Clear();
}

} // namespace Halberd
