/*
 * Adds the scene-event components and scene helpers to a type registry, in one function that has
 * no other effect and keeps no state. The headers above supply the classes that are passed as
 * template arguments.
 */
#include "game/presentation/scene-events/SceneEventTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/presentation/scene-events/reactions/ActivateTrigger.h"
#include "game/presentation/scene-events/reactions/AudioScript.h"
#include "game/presentation/scene-events/reactions/ChangeLevel.h"
#include "game/presentation/scene-events/reactions/PlayOnEvent.h"
#include "game/presentation/scene-events/reactions/RestyleOnEvent.h"
#include "game/presentation/scene-events/reactions/SwitchOnEvent.h"
#include "game/presentation/scene-events/senders/EventRelays.h"
#include "game/presentation/scene-events/senders/EventSenders.h"
#include "game/presentation/scene-events/senders/StateChangedHandler.h"
#include "game/presentation/scene-events/timed/AnimManager.h"
#include "game/presentation/scene-events/timed/AnimatorManager.h"
#include "game/presentation/scene-events/timed/MoveOnEvent.h"
#include "game/presentation/scene-events/timed/TimerManager.h"
#include "game/presentation/scene-events/timed/TouchScript.h"
#include "game/presentation/scene-helpers/AnimationEventListener.h"
#include "game/presentation/scene-helpers/AnimationScenarioPlayer.h"
#include "game/presentation/scene-helpers/ApplicationStartNotifier.h"
#include "game/presentation/scene-helpers/EventTriggerBehavior.h"
#include "game/presentation/scene-helpers/InteractableBehaviour.h"
#include "game/presentation/scene-helpers/PointerBehaviours.h"

namespace Halberd {

void RegisterSceneEventTypes(TypeRegistry& types)
{
    // The first three come from the header of SwitchOnEvent, which has no type of that name in
    // this list. The records nested in components, such as AudioScript::sSound, are not listed
    // either, though they have a Describe of their own.
    types.Add<HideOnEvent, ActivateScript, ScriptEnableOnEvent, PlayOnEvent, AudioScript, ActivateTrigger>();
    types.Add<SetColorOnEvent, SetSpriteOnEvent, SetTextureOnEvent, ChangeSpriteFromTagOnEvent>();
    // LaunchContactMail is a plain Component that acts as it starts, not a receiver of events.
    // LevelHistory shares its header but is no component: it is reached through Global.
    types.Add<ChangeLevel, LaunchContactMail>();
    types.Add<MoveOnEvent, AnimManager, AnimatorManager, TouchScript, TimerManager>();
    types.Add<EventRedirector, EventConcatSender, SendEventOnStart, CanvasToggleSendEvent, ZoneScript>();
    types.Add<LocalCommunicatorWrapper, DebugSendEvent, StateChangedHandler>();
    types.Add<AnimationScenarioPlayer, AnimationEventListener, ApplicationStartNotifier, InteractableBehaviour>();
    types.Add<CanvasTouchManager, SoldierCarousel, EventTriggerBehavior>();
}

} // namespace Halberd
