#pragma once

#include "game/data/ui/ITutorialElement.h"
#include "game/flow/events/NetworkEvent.h"

namespace Halberd {

/// Makes an element of a screen known to the tutorial under a key, or saves and restores the tutorial's progress.
class RegisterTutorialEvent final : public Tessel::TesselEvent
{
    DECLARE_TYPE(RegisterTutorialEvent, TesselEvent);

public:
    static constexpr Tessel::EventId REGISTER_KEY = "RegisterTutorialEvent.REGISTER_KEY";
    static constexpr Tessel::EventId SAVE = "RegisterTutorialEvent.SAVE";
    static constexpr Tessel::EventId RESTORE = "RegisterTutorialEvent.RESTORE";
    static constexpr Tessel::EventId FORGET = "RegisterTutorialEvent.FORGET";

    static Ref<RegisterTutorialEvent> Save(bool saveApplicationState)
    {
        return New<RegisterTutorialEvent>(SAVE, saveApplicationState);
    }

    RegisterTutorialEvent(int id, std::string key, Handle<ITutorialElement> view)
        : TesselEvent(id), key(std::move(key)), view(view)
    {
    }
    RegisterTutorialEvent(int id, bool saveApplicationState)
        : TesselEvent(id), saveApplicationState(saveApplicationState)
    {
    }

    std::string key;

    /// The marked element of a screen, as the models know it.
    Handle<ITutorialElement> view;
    bool saveApplicationState = false;
};

/// Tells the server that the forced tutorial is over, played through or cut short.
class TutorialCompleteEvent final : public NetworkEvent
{
    DECLARE_TYPE(TutorialCompleteEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId COMPLETE_FORCED_TUTORIAL = "COMPLETE_TUTORIAL";
    static constexpr Tessel::EventId COMPLETE_FORCED_TUTORIAL_PREMATURE = "COMPLETE_TUTORIAL_PREMATURE";

    explicit TutorialCompleteEvent(int id) : NetworkEvent(id) {}
};

/// The last tutorial has been played.
class TutorialFinishEvent final : public NetworkEvent
{
    DECLARE_TYPE(TutorialFinishEvent, NetworkEvent);

public:
    static constexpr Tessel::EventId FINISH_TUTORIAL = "FINISH_TUTORIAL";

    explicit TutorialFinishEvent(int id) : NetworkEvent(id) {}
};

} // namespace Halberd
