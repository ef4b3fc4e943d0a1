/*
 * Supplies a component that makes the order of hooks visible. Its hook overrides go through Note,
 * which adds to one trace shared by all probes and then runs the action stored under that hook's
 * name, so a test can act from within a hook.
 */
#pragma once

#include "base/object/Global.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Engine {

/// Notes each of its hooks as "object.hook", and lets a test act inside one.
class Probe : public Component
{
    DECLARE_TYPE(Probe, Component);

public:
    struct Trace
    {
        std::string text;
    };

    static void Describe(TypeBuilder<Probe>& type)
    {
        // The field names are what scene and template files use; "friend" is a C++ keyword, so its
        // member is called partner.
        type.Field("charge", &Probe::charge);
        type.Field("friend", &Probe::partner);
        type.Field("anchor", &Probe::anchor);
        type.Field("spawn", &Probe::spawn);
    }

    // Returns the trace and leaves it empty for the next part of a test.
    static std::string TakeTrace() { return std::exchange(Global<Trace>().text, {}); }

    void Note(const std::string& hook)
    {
        std::string& text = Global<Trace>().text;
        // Written before the action runs, so whatever the action sets off is noted after it.
        text += (text.empty() ? "" : " ") + Owner().Name() + "." + hook;
        if (const Action* action = actionsByHook.Find(hook)) {
            (*action)();
        }
    }

    int charge = 0;
    Handle<Probe> partner;
    Handle<SceneObject> anchor;
    Ref<Template> spawn;
    OrderedMap<std::string, Action> actionsByHook;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

} // namespace Engine
