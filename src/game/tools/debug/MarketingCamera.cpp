/*
 * Flies a camera through a battle and keeps the battle's interface and pause in step with it.
 * OnCreate finds what it needs once, and OnEnable and OnDisable take the battle over and hand it
 * back. In between, the public fields are requests: OnUpdate compares each with its _prev copy,
 * acts on a difference and stores the new value, so outside code only has to set a field. Movement
 * comes after those requests in the same frame.
 */
#include "game/tools/debug/MarketingCamera.h"

#include "ai/runtime/controllers/AgentController.h"
#include "base/log/Console.h"
#include "engine/animation/rig/CameraBrain.h"
#include "engine/animation/rig/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/services/pause/BattlePauseService.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/presentation/registries/CameraCommands.h"
#include "game/ui/battle/indicators/IsTargetedBehaviour.h"
#include "game/ui/battle/panels/WaveScreenView.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// These are names of scene objects and must match them exactly; FindInterface passes over a name
// it cannot find without a word.
constexpr std::array INTERFACE_CANVASES{"CanvasPlayer", "Backgrounds", "PopUps"};
constexpr char COMMAND_CANVAS[] = "CanvasCommandSystem";

// Two keys for the same direction count once, and opposite directions cancel out: A with the left
// arrow gives -1, A with D gives 0.
float Axis(Key negative, Key negativeToo, Key positive, Key positiveToo)
{
    const Input& input = Global<Input>();
    const bool isNegative = input.IsHeld(negative) || input.IsHeld(negativeToo);
    const bool isPositive = input.IsHeld(positive) || input.IsHeld(positiveToo);
    return static_cast<float>(isPositive) - static_cast<float>(isNegative);
}

} // namespace

void MarketingCamera::Describe(TypeBuilder<MarketingCamera>& type)
{
    type.Field("showUI", &MarketingCamera::showUI);
    type.Field("pauseBattle", &MarketingCamera::pauseBattle);
    type.Field("zMoveSpeed", &MarketingCamera::zMoveSpeed);
    type.Field("xMoveSpeed", &MarketingCamera::xMoveSpeed);
    type.Field("rotateSpeed", &MarketingCamera::rotateSpeed);
}

// Defined here, where types that the header only declares, such as Canvas and VirtualCamera, are
// complete.
MarketingCamera::~MarketingCamera() = default;

void MarketingCamera::Announce(std::string_view line, std::string_view value)
{
    Console::Log(std::string(line) + std::string(value) + "</color>");
}

void MarketingCamera::OnCreate()
{
    if (CameraBrain* brain = Global<Scenes>().FindComponent<CameraBrain>(Inactive::INCLUDE)) {
        if (Camera* output = brain->OutputCamera()) {
            auto& view = output->Owner().AddComponent<MarketingCameraView>();
            // The view is registered here, before OnEnable asks for the BATTLE kind, which is the
            // kind that MarketingCameraView reports.
            GameAccessor::Dispatch(RegisterCameraCommand{.cameraView = Handle<ICameraView>(&view)});
        }
    }
    _virtualCamera = Owner().GetComponent<VirtualCamera>();
    _battleModel = GetTesselModel<BattleModel>(this);
    _battlePauseService = GetTesselService<BattlePauseService>();
    if (_battleModel) {
        _battleModel->battleStateChanged.Bind({this, &MarketingCamera::OnBattleStateChanged});
    }
    FindInterface();
}

void MarketingCamera::FindInterface()
{
    // The search runs once, from OnCreate, so a canvas that appears later is not hidden with the
    // others.
    _canvases.clear();
    std::vector<std::string_view> names(INTERFACE_CANVASES.begin(), INTERFACE_CANVASES.end());
    if (ApplicationModel::Mode() == ApplicationMode::QATOOL) {
        names.push_back(COMMAND_CANVAS);
    }
    for (const std::string_view name : names) {
        SceneObject* object = Global<Scenes>().FindObject(name);
        // An object that is missing, or that has no Canvas, is left out, so the list may be
        // shorter than the names.
        if (Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr) {
            _canvases.emplace_back(canvas);
        }
    }
    _waveScreenView = Global<Scenes>().FindComponent<WaveScreenView>(Inactive::INCLUDE);
}

void MarketingCamera::OnEnable()
{
    GameAccessor::Dispatch(ActivateCameraCommand{.cameraKind = CameraKind::BATTLE});
    if (_virtualCamera) {
        _virtualCamera->SetEnabled(true);
    }
    // The field and its copy are set together and the change is made directly, so the interface is
    // hidden at once and OnUpdate neither repeats nor logs it.
    showUI = false;
    _prevShowUI = false;
    SetBattleUIActive(false);
    // Only the request is set: _prevPauseBattle is still false, so the next OnUpdate sees the
    // difference, pauses the battle and logs it.
    pauseBattle = true;
}

void MarketingCamera::OnDisable()
{
    if (_virtualCamera) {
        _virtualCamera->SetEnabled(false);
    }
    showUI = true;
    _prevShowUI = true;
    SetBattleUIActive(true);
    // A disabled component runs no frame that would give the pause back, so it is given back now.
    pauseBattle = false;
    // The copy tells whether a pause was really carried out. If the camera is disabled before its
    // first OnUpdate, it is still false and no ResumeBattle is sent without its PauseBattle.
    if (_prevPauseBattle && _battlePauseService) {
        _battlePauseService->ResumeBattle();
    }
    _prevPauseBattle = false;
    parentSceneObject = nullptr;
    lookAtSceneObject = nullptr;
}

void MarketingCamera::SetBattleUIActive(bool value)
{
    for (const Handle<Canvas>& canvas : _canvases) {
        if (canvas) {
            // Only the render mode changes; the canvas's object stays active. Showing always sets
            // the overlay mode, whatever the mode was before, so the listed canvases must be
            // overlay ones.
            canvas->renderMode = value ? CanvasRenderMode::SCREEN_SPACE_OVERLAY : CanvasRenderMode::WORLD_SPACE;
        }
    }
    if (_waveScreenView) {
        _waveScreenView->Owner().SetActive(value);
    }
    // The markers are searched for anew on each call, so those created since the last one are
    // included. Only their images are switched; the objects stay active.
    for (IsTargetedBehaviour* marker : Global<Scenes>().FindComponents<IsTargetedBehaviour>(Inactive::INCLUDE)) {
        for (Image* image : marker->Owner().GetComponentsInChildren<Image>(Inactive::INCLUDE)) {
            image->SetEnabled(value);
        }
    }
}

void MarketingCamera::OnUpdate()
{
    if (showUI != _prevShowUI) {
        Announce("<color=white>CameraMarketingBehaviour - Show UI: ", showUI ? "True" : "False");
        SetBattleUIActive(showUI);
        _prevShowUI = showUI;
    }
    if (pauseBattle != _prevPauseBattle) {
        Announce("<color=white>CameraMarketingBehaviour - Pause battle: ", pauseBattle ? "True" : "False");
        if (_battlePauseService) {
            if (pauseBattle) {
                _battlePauseService->PauseBattle();
            } else {
                _battlePauseService->ResumeBattle();
            }
        }
        _prevPauseBattle = pauseBattle;
    }
    // The objects are compared by identity, so attaching happens once for each new target and not
    // on every frame.
    if (parentSceneObject.Get() != _prevParentSceneObject.Get()) {
        if (parentSceneObject) {
            Announce("<color=white>CameraMarketingBehaviour - Attaching to game object: ", parentSceneObject->Name());
            ParentToParentSceneObject();
            const auto* controller = parentSceneObject->GetComponent<Quillon::AgentController>();
            const Ref<Quillon::Agent> agent = controller ? controller->agent : nullptr;
            // A target without a controller or an agent, such as a piece of scenery, gives an
            // empty list: the camera is attached but waits for no death.
            for (const Ref<Quillon::AbstractModule>& module :
                 agent ? agent->Modules() : std::vector<Ref<Quillon::AbstractModule>>()) {
                // The test is for the exact type, which makes the cast below valid; a type derived
                // from SoldierHealthModule would be passed over.
                if (&module->GetType() == &TypeOf<SoldierHealthModule>()) {
                    static_cast<SoldierHealthModule&>(*module).killed.SetBound({this, &MarketingCamera::OnAgentKilled},
                                                                               true);
                }
            }
        }
        _prevParentSceneObject = parentSceneObject;
    }
    if (lookAtSceneObject) {
        if (lookAtSceneObject.Get() != _prevLookAtSceneObject.Get()) {
            Announce("<color=white>CameraMarketingBehaviour - Looking at game object: ", lookAtSceneObject->Name());
            _prevLookAtSceneObject = lookAtSceneObject;
        }
        // The aim is renewed every frame, because both the target and the camera may have moved.
        // Only the log line above depends on a change of target.
        Owner().transform.LookAt(lookAtSceneObject->transform.Position());
    }
    SetTranslationOnKey();
    // While a target is looked at, the turn keys are ignored, since the next LookAt would undo
    // their turn.
    if (!lookAtSceneObject) {
        SetRotationOnKey();
    }
}

// The local place is read before the parent changes and written back after it. A camera 2 units
// above its old parent thus ends 2 units above the new one, while one without a parent starts at
// the target's own origin, unturned.
void MarketingCamera::ParentToParentSceneObject()
{
    const bool hasParent = Owner().Parent() != nullptr;
    const Vector3 position = hasParent ? Owner().transform.LocalPosition() : Vector3{0, 0, 0};
    const Quaternion rotation = hasParent ? Owner().transform.LocalRotation() : Math::IDENTITY;
    Owner().SetParent(parentSceneObject.Get(), Keep::LOCAL_PLACE);
    Owner().transform.SetLocalPosition(position);
    Owner().transform.SetLocalRotation(rotation);
}

void MarketingCamera::SetTranslationOnKey()
{
    const float horizontal = Axis(Key::LEFT, Key::A, Key::RIGHT, Key::D);
    const float vertical = Axis(Key::DOWN, Key::S, Key::UP, Key::W);
    Transform& transform = Owner().transform;
    const float delta = Time::Delta();
    // The step follows the camera's own axes, so W moves it where it looks, up or down included.
    // At a speed of 5 and a frame of 0.02 seconds that is 0.1 units.
    transform.SetPosition(transform.Position() + transform.Right() * (horizontal * xMoveSpeed * delta) +
                          transform.Forward() * (vertical * zMoveSpeed * delta));
}

void MarketingCamera::SetRotationOnKey()
{
    const Input& input = Global<Input>();
    // Q wins when both keys are held. The turn speeds up while a key stays down: with rotateSpeed
    // 5 the third frame has a _yaw of 3 and turns at 15 degrees a second. Letting go resets it to
    // 0.
    if (input.IsHeld(Key::Q)) {
        _yaw -= 1;
    } else if (input.IsHeld(Key::E)) {
        _yaw += 1;
    } else {
        _yaw = 0;
    }
    Owner().transform.Rotate({0, _yaw * rotateSpeed * Time::Delta(), 0});
}

void MarketingCamera::OnAgentKilled(HealthModule& healthModule)
{
    // Keeping the world place leaves the camera where it was filming when the soldier died,
    // instead of tying it to the dead soldier's object.
    Owner().SetParent(nullptr, Keep::WORLD_PLACE);
    healthModule.killed.Unbind({this, &MarketingCamera::OnAgentKilled});
}

void MarketingCamera::OnBattleStateChanged(BattleStateType state)
{
    if (state == BattleStateType::BATTLE_END) {
        // Disabling runs OnDisable, which brings back the interface and resumes a battle held by
        // this camera.
        SetEnabled(false);
    }
}

void MarketingCamera::OnDestroy()
{
    // The interface does not belong to this component, so it must not stay hidden once the camera
    // is gone.
    SetBattleUIActive(true);
    if (_battleModel) {
        _battleModel->battleStateChanged.Unbind({this, &MarketingCamera::OnBattleStateChanged});
    }
}

} // namespace Halberd
