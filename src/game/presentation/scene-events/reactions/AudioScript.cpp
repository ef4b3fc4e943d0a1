/*
 * Lets events start, stop and set the volume of a single audio source that all the configured
 * sounds share. OnStart settles which object holds the source, and Receive then goes through the
 * sounds in list order.
 */
#include "game/presentation/scene-events/reactions/AudioScript.h"

#include "base/log/Console.h"
#include "base/types/Type.h"
#include "engine/audio/AudioSource.h"

namespace Halberd {

void AudioScript::sSound::Describe(TypeBuilder<sSound>& type)
{
    type.Field("volume", &sSound::volume);
    type.Field("clip", &sSound::clip);
    type.Field("inActivateAudio", &sSound::inActivateAudio);
    type.Field("inDesactivateAudio", &sSound::inDesactivateAudio);
    type.Field("inSetVolume", &sSound::inSetVolume);
}

void AudioScript::Describe(TypeBuilder<AudioScript>& type)
{
    type.Field("sourceName", &Self::_sourceName);
    type.Field("isPriority", &Self::_isPriority);
    type.Field("sounds", &Self::_sounds);
    type.Field("sourceObj", &Self::_sourceObj);
}

void AudioScript::OnStart()
{
    // An empty name selects the component's own object, even over one set in the field. With a
    // name no search takes place, and the field keeps what it had.
    if (_sourceName.empty()) {
        _sourceObj = &Owner();
    } else {
        Console::Warning("Unable to find source object for performance reasons. Please reach a developer.");
    }
    WiredReceiver::OnStart();
}

WiredReceiver::Settings AudioScript::EventSettings()
{
    return SettingsOf(_sounds, {&sSound::inActivateAudio, &sSound::inDesactivateAudio, &sSound::inSetVolume});
}

void AudioScript::Receive(const std::string& eventName, SceneObject*)
{
    // Looked up at each event, so a source may be added or removed between events. Without one the
    // event is ignored.
    AudioSource* source = _sourceObj ? _sourceObj->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        return;
    }
    for (const sSound& sound : _sounds) {
        // With priority, when two sounds share an event, the later one in the list ends up on the
        // source.
        if (eventName == sound.inActivateAudio && (_isPriority || !source->IsPlaying())) {
            source->Stop();
            source->clip = sound.clip;
            source->Play();
        }
        // Tested after the start, so a name used for both leaves the source stopped.
        if (eventName == sound.inDesactivateAudio) {
            source->Stop();
        }
        if (eventName == sound.inSetVolume) {
            // The volume belongs to the source, so it stays in force for clips that other entries
            // start later.
            source->volume = sound.volume;
        }
    }
}

} // namespace Halberd
