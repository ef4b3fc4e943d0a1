#pragma once

#include "framework/tessel/ModelCollection.h"

namespace Tessel {

class AbstractContext;

/// Knows the live contexts, which of them is the current one, and the models that every lookup sees first.
class ContextHandler
{
public:
    static ContextHandler& GetInstance();

    Handle<AbstractContext> CurrentContext() const { return _currentContext; }
    const std::vector<Handle<AbstractContext>>& Contexts() const { return _contexts; }

    int TakeContextId() { return _nextContextId++; }
    void RegisterNewContext(AbstractContext& context);

    /// Makes the context a slave of the current one, or the current one when there is none.
    void ActivateContext(AbstractContext& context);

    /// When the current context goes, its first slave takes its place; the other slaves are left without a master.
    void RemoveContext(AbstractContext& context);

    ModelCollection models;

private:
    std::vector<Handle<AbstractContext>> _contexts;
    Handle<AbstractContext> _currentContext;
    int _nextContextId = 0;
};

} // namespace Tessel
