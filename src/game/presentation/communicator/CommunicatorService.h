#pragma once

#include "framework/collections/UniqueQueue.h"
#include "framework/game/Service.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

#include <unordered_map>

namespace Halberd {

/// Carries named events from code and scenes to the receivers that designers have placed. In a name,
///
///     +Clicked    begins with the name of the object: the target when sending, the receiver's own when registering
///     *Open       the same for its nearest ancestor that is tagged as an identifier, named "_..." or a root
///     @Intro      begins with the name of the active scene
///     Clicked|    reaches only the receivers on the target itself
class CommunicatorService final : public RuntimeService
{
    DECLARE_TYPE(CommunicatorService, RuntimeService);

public:
    static constexpr int HIERARCHY_EXPLORATION_THRESHOLD = 5;
    /// Inclusive: one more name than this leaves the queue in a delivery.
    static constexpr int MAX_DELAYED_EVENT_PER_FRAME = 200;
    static constexpr int FRAME_TRIGGER_COUNT = 5;

    /// Expands the prefixes. `object` may be null.
    static std::string PrepareEventName(std::string name, const SceneObject* object);
    static bool IsNextFrameDelayedEventsCall();

    CommunicatorService();

private:
    void ProcessSingleEvent(const SendSingleEventCommand& command);
    void ProcessMultipleEvents(const SendMultipleEventsCommand& command);
    void ProcessRegister(const RegisterToCommunicatorCommand& command);
    void ProcessUnregister(const UnregisterToCommunicatorCommand& command);

    void Register(const std::string& name, Handle<Receiver> receiver);
    void Unregister(const std::string& name, Handle<Receiver> receiver);
    void UnregisterAll(Handle<Receiver> receiver);
    void SendEvent(const std::string& name, Handle<SceneObject> target);

    void Update() override;
    void OnReset() override;

    int _frameCounter = 0;
    UniqueQueue<std::string> _delayedEventsToProcess;
    std::unordered_map<std::string, std::vector<Handle<Receiver>>> _receivers;
};

} // namespace Halberd
