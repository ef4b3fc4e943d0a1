/*
 * Plays one clip at a time through a single audio source and remembers which clip was started
 * last. The PlaySound overloads end in Start, which records the clip and its index for the
 * isPlaying queries, and OnFixedUpdate clears that record once the source has stopped.
 */
#include "game/ui/sound/SoundManager.h"

#include "base/containers/Lists.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/logging/LiveLogger.h"

namespace Halberd {

void SoundManager::Describe(TypeBuilder<SoundManager>& type)
{
    type.Field("sounds", &Self::sounds);
    type.Field("soundBtnGood", &Self::soundBtnGood);
    type.Field("soundBtnWrong", &Self::soundBtnWrong);
}

void SoundManager::PlaySound(const Ref<AudioClip>& clip)
{
    // A clip given directly has no place in the list, so its index is recorded as -1.
    Start(clip, -1);
}

void SoundManager::PlaySound(int index)
{
    if (!HasIndex(sounds, index)) {
        LiveLogger::LogWarning("No sound has number : " + std::to_string(index));
        return;
    }
    Start(sounds[index], index);
}

void SoundManager::PlaySuccessSound()
{
    PlaySound(soundBtnGood);
}

void SoundManager::PlayFailSound()
{
    PlaySound(soundBtnWrong);
}

bool SoundManager::isPlaying() const
{
    return _source && _source->IsPlaying();
}

bool SoundManager::isPlaying(int index) const
{
    // -1 stands for no index. Without the first test, asking for -1 would answer true while a
    // directly given clip plays.
    return index >= 0 && _playingIndex == index && isPlaying();
}

bool SoundManager::isPlaying(const Ref<AudioClip>& clip) const
{
    return clip && _playingClip == clip && isPlaying();
}

/// A clip that has ended is forgotten.
void SoundManager::OnFixedUpdate()
{
    if (_playingClip && !isPlaying()) {
        _playingClip = nullptr;
        _playingIndex = -1;
    }
}

void SoundManager::Start(const Ref<AudioClip>& clip, int index)
{
    AudioSource& source = Source();
    source.clip = clip;
    source.Play();
    _playingClip = clip;
    _playingIndex = index;
}

AudioSource& SoundManager::Source()
{
    // Looked up on first use, then kept.
    if (!_source) {
        _source = &Owner().RequireComponent<AudioSource>();
    }
    return *_source;
}

} // namespace Halberd
