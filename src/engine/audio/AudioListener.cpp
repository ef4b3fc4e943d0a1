/*
 * Keeps the enabled listeners in the order they were enabled, and Current takes the last. If A and
 * then B are enabled, B counts; once B is disabled, A counts again.
 */
#include "engine/audio/AudioListener.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"

namespace Engine {
namespace {

struct EnabledListeners
{
    std::vector<Handle<AudioListener>> listeners;
};

} // namespace

AudioListener* AudioListener::Current()
{
    const std::vector<Handle<AudioListener>>& listeners = Global<EnabledListeners>().listeners;
    return listeners.empty() ? nullptr : listeners.back().Get();
}

void AudioListener::OnEnable()
{
    Global<EnabledListeners>().listeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    RemoveFirst(Global<EnabledListeners>().listeners, this);
}

} // namespace Engine
