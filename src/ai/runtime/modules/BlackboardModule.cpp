/*
 * Collects the keys that the container reports and hands them to listeners in one batch at the
 * next tick. A modified key binds the update and Report unbinds it, so a quiet blackboard takes no
 * part in the tick.
 */
#include "ai/runtime/modules/BlackboardModule.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

BlackboardModule::BlackboardModule() : BlackboardModule(New<DataContainer>()) {}

BlackboardModule::BlackboardModule(Ref<DataContainer> dataContainer) : data(std::move(dataContainer))
{
    data->dataChanged.Bind({this, &BlackboardModule::OnKeyModified});
    data->dataRemoved.Bind({this, &BlackboardModule::OnKeyModified});
}

void BlackboardModule::Initialize(Environment& environment)
{
    _env = &environment;
    // Keys may have changed since the constructor began to listen, before there was a world to
    // tick.
    if (!_dataModified.empty()) {
        BindUpdate(environment);
    }
}

void BlackboardModule::Update(Environment& environment)
{
    Report();
}

void BlackboardModule::Reset()
{
    // Unbinding comes first so that the Clear below queues nothing. Pending keys are reported
    // while the listeners and the owner are still there.
    data->dataChanged.Unbind({this, &BlackboardModule::OnKeyModified});
    data->dataRemoved.Unbind({this, &BlackboardModule::OnKeyModified});
    Report();
    changed.Dispose();
    owner.Reset();
    data->Clear();
}

void BlackboardModule::OnDispose()
{
    _env.Reset();
    data->dataChanged.Dispose();
    data->dataRemoved.Dispose();
    changed.Dispose();
    data->Clear();
    _dataModified.clear();
}

void BlackboardModule::OnKeyModified(std::string_view key)
{
    AddUnique(_dataModified, key);
    if (_env) {
        BindUpdate(*_env);
    }
}

void BlackboardModule::Report()
{
    UnbindUpdate();

    // What a listener writes again waits for the next tick.
    for (size_t pending = _dataModified.size(); pending > 0 && !_dataModified.empty(); --pending) {
        // The key leaves the list before the call, so a listener that writes it again queues it
        // anew.
        changed.Execute(*this, RemoveAt(_dataModified, 0));
    }
}

} // namespace Quillon
