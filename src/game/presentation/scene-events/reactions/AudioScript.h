#pragma once

#include "engine/audio/AudioClip.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// Plays clips on an audio source, stops it and sets its volume. Without priority, a clip that is playing plays on.
class AudioScript final : public WiredReceiver
{
    DECLARE_TYPE(AudioScript, WiredReceiver);

public:
    struct sSound
    {
        static void Describe(TypeBuilder<sSound>& type);

        float volume = 0;
        Ref<AudioClip> clip;
        std::string inActivateAudio;
        std::string inDesactivateAudio;
        std::string inSetVolume;
    };

    static void Describe(TypeBuilder<AudioScript>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    Settings EventSettings() override;

    std::string _sourceName;
    bool _isPriority = false;
    std::vector<sSound> _sounds;
    Handle<SceneObject> _sourceObj;
};

} // namespace Halberd
