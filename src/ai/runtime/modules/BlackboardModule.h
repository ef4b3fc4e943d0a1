#pragma once

#include "ai/foundation/blackboard/DataContainer.h"
#include "ai/runtime/agents/AbstractModule.h"

namespace Quillon {

/// Holds an agent's blackboard, and reports at the next tick which keys have changed.
class BlackboardModule : public AbstractModule
{
    DECLARE_TYPE(BlackboardModule, AbstractModule);

public:
    const Ref<DataContainer> data;

    /// Once for each key that was changed or removed, however often.
    Signal<BlackboardModule&, const std::string&> changed;

    /// With a blackboard of its own. Made in its own file, as a default argument would have each file that reads this
    /// header compile the making of a blackboard, which the descriptor's factory names.
    BlackboardModule();
    explicit BlackboardModule(Ref<DataContainer> dataContainer);

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    void OnKeyModified(std::string_view key);
    void Report();

    Handle<Environment> _env;
    std::vector<std::string> _dataModified;
};

} // namespace Quillon
