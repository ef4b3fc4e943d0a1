#pragma once

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentId.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "game/data/battle-logs/AbstractLog.h"

namespace Halberd {

/// Watches every entity of one kind in the battle's worlds. The observer host attaches the mandatory ones and hands
/// each of them the agents as they enter and leave a world.
class IObserver
{
public:
    virtual ~IObserver() = default;

    virtual bool isMandatory() const = 0;
    virtual bool isAttached() const = 0;
    virtual void isAttached(bool value) = 0;
    virtual void OnModelsReady() = 0;
    virtual void BindEntity(Object& entity) = 0;
    virtual void UnbindEntity(Object& entity) = 0;
};

/// An observer that writes records of the battle under its classifiers.
class ILogger
{
public:
    virtual ~ILogger() = default;

    virtual std::vector<int> masks() const = 0;
    virtual void AddLog(const Ref<AbstractLog>& log) = 0;
    virtual void UnbindEnvironment() {}
    virtual void BindEnvironment() {}

    Signal<const Ref<AbstractLog>&> signalTriggered;
};

/// A record's classifiers: its kind, then the soldier's team, then both together.
std::vector<int> TeamClassifiers(int kind, const Quillon::Agent* soldier);

/// Binds itself to the signals of the T1 module of every agent. An agent without that module yet is bound when the
/// module is added.
template <class T1>
class AbstractAgentObserver : public Object, public IObserver
{
    DECLARE_TYPE(AbstractAgentObserver, Object);

public:
    AbstractAgentObserver() { _attachementValueChanged.Bind({this, &AbstractAgentObserver::OnAttachedChange}); }

    bool isAttached() const final { return _isAttached; }

    /// Raises the change even when the value stays.
    void isAttached(bool value) final
    {
        _isAttached = value;
        _attachementValueChanged.Execute(value);
    }

    void OnModelsReady() override {}

    void BindEntity(Object& entity) final
    {
        if (auto* agent = Cast<Quillon::Agent>(&entity)) {
            BindAgent(*agent);
        }
    }

    void UnbindEntity(Object& entity) final
    {
        if (auto* agent = Cast<Quillon::Agent>(&entity)) {
            UnbindAgent(*agent);
        }
    }

    void Dispose()
    {
        OnDispose();
        _agentIdToT1.Clear();
        _attachementValueChanged.UnbindAll(this);
    }

protected:
    virtual void OnAttachedChange(bool) {}

    virtual void BindAgent(Quillon::Agent& agent)
    {
        if (const Ref<T1> module = GetModuleFromAgent<T1>(agent, _agentIdToT1)) {
            BindT1Signals(*module);
        } else {
            agent.moduleAdded.SetBound({this, &AbstractAgentObserver::OnT1Added}, true);
        }
    }

    virtual void UnbindAgent(Quillon::Agent& agent)
    {
        agent.moduleAdded.Unbind({this, &AbstractAgentObserver::OnT1Added});
        if (const Ref<T1> module = _agentIdToT1.GetOr(agent.id, nullptr).Lock()) {
            UnbindT1Signals(*module);
        }
        _agentIdToT1.Remove(agent.id);
    }

    virtual void BindT1Signals(T1& module) = 0;
    virtual void UnbindT1Signals(T1& module) = 0;
    virtual void OnDispose() {}

    /// The agent's first module of type U, asked once and cached, even when there is none.
    template <class U>
    static Ref<U> GetModuleFromAgent(const Quillon::Agent& agent, Quillon::AgentTable<Handle<U>>& cache)
    {
        if (const Handle<U>* cached = cache.Find(agent.id)) {
            return cached->Lock();
        }
        const Ref<U> module = agent.template GetModule<U>();
        cache.GetOrAdd(agent.id) = module;
        return module;
    }

    /// The T1 module recorded for an agent, or null.
    Ref<T1> RecordedT1(Quillon::AgentId id) const { return _agentIdToT1.GetOr(id, nullptr).Lock(); }

    bool _isAttached = false;
    Signal<bool> _attachementValueChanged;
    Quillon::AgentTable<Handle<T1>> _agentIdToT1;

private:
    void OnT1Added(Quillon::Agent& agent, Quillon::AbstractModule& module)
    {
        auto* t1 = Cast<T1>(&module);
        if (!t1) {
            return;
        }
        agent.moduleAdded.Unbind({this, &AbstractAgentObserver::OnT1Added});
        _agentIdToT1.GetOrAdd(agent.id) = Ref<T1>(t1);
        BindT1Signals(*t1);
    }
};

/// Observes a second module type T2 too, bound after T1 in the same way.
template <class T1, class T2>
class AbstractAgentObserver2 : public AbstractAgentObserver<T1>
{
    DECLARE_TYPE(AbstractAgentObserver2, AbstractAgentObserver<T1>);

protected:
    void BindAgent(Quillon::Agent& agent) override
    {
        AbstractAgentObserver<T1>::BindAgent(agent);
        if (const Ref<T2> module = this->template GetModuleFromAgent<T2>(agent, _agentIdToT2)) {
            BindT2Signals(*module);
        } else {
            agent.moduleAdded.SetBound({this, &AbstractAgentObserver2::OnT2Added}, true);
        }
    }

    void UnbindAgent(Quillon::Agent& agent) override
    {
        AbstractAgentObserver<T1>::UnbindAgent(agent);
        agent.moduleAdded.Unbind({this, &AbstractAgentObserver2::OnT2Added});
        if (const Ref<T2> module = _agentIdToT2.GetOr(agent.id, nullptr).Lock()) {
            UnbindT2Signals(*module);
        }
        _agentIdToT2.Remove(agent.id);
    }

    virtual void BindT2Signals(T2& module) = 0;
    virtual void UnbindT2Signals(T2& module) = 0;

    void OnDispose() override { _agentIdToT2.Clear(); }

    Quillon::AgentTable<Handle<T2>> _agentIdToT2;

private:
    void OnT2Added(Quillon::Agent& agent, Quillon::AbstractModule& module)
    {
        auto* t2 = Cast<T2>(&module);
        if (!t2) {
            return;
        }
        agent.moduleAdded.Unbind({this, &AbstractAgentObserver2::OnT2Added});
        _agentIdToT2.GetOrAdd(agent.id) = Ref<T2>(t2);
        BindT2Signals(*t2);
    }
};

/// A logger of one module type: what it logs goes out on signalTriggered.
template <class T>
class AbstractLogger : public AbstractAgentObserver<T>, public ILogger
{
    DECLARE_TYPE(AbstractLogger, AbstractAgentObserver<T>);

public:
    void AddLog(const Ref<AbstractLog>& log) final { signalTriggered.Execute(log); }
};

} // namespace Halberd
