#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/progress-line/ConnectableBehaviour.h"

namespace Halberd::ProgressLine {

class AbstractPopulator : public Component
{
    DECLARE_TYPE(AbstractPopulator, Component);

public:
    /// After each filling.
    Signal<> onPopulate;

protected:
    void DoOnPopulated() { onPopulate.Execute(); }
};

/// Fills an element of a line from a record.
template <class TData>
class Populator : public AbstractPopulator
{
    DECLARE_TYPE(Populator, AbstractPopulator);

public:
    using Data = TData;

    virtual void Populate(const Data& data)
    {
        DoPopulate(data);
        DoOnPopulated();
    }

protected:
    virtual void DoPopulate(const Data& data) = 0;
};

/// An element of a line with the populator that fills it: a milestone, or the piece between two.
template <class TPopulator>
class Node : public ConnectableBehaviour
{
    DECLARE_TYPE(Node, ConnectableBehaviour);

public:
    using Data = typename TPopulator::Data;

    static void Describe(TypeBuilder<Node>& type) { type.Field("populator", &Self::_populator).Required(); }

    virtual TPopulator& GetPopulator() const { return *_populator; }

private:
    Handle<TPopulator> _populator;
};

} // namespace Halberd::ProgressLine
