/*
 * Gives the bar its height at start and passes taps on its two buttons to callbacks. Both public
 * setters go through SetListener, which finds the button by the name of its child object, and they
 * log a line when it is absent.
 */
#include "game/ui/support/NavBarScript.h"

#include "base/log/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/presentation/buttons/AbstractButton.h"

namespace Halberd {

void NavBarScript::Describe(TypeBuilder<NavBarScript>& type)
{
    type.Field("height", &Self::height);
}

void NavBarScript::OnStart()
{
    SetMargins(0, 0, 0, height);
}

void NavBarScript::SetBackListener(Delegate<void()> callback)
{
    if (!SetListener("Back", std::move(callback))) {
        Console::Log("Trying to set a Back listener, but no back button present");
    }
}

void NavBarScript::SetExitListener(Delegate<void()> callback)
{
    if (!SetListener("Exit", std::move(callback))) {
        Console::Log("Trying to set a Exit listener, but no exit button present");
    }
}

// Fails both when no child has this name and when the child carries no AbstractButton.
bool NavBarScript::SetListener(std::string_view child, Delegate<void()> callback)
{
    SceneObject* found = Owner().Find(child);
    AbstractButton* button = found ? found->GetComponent<AbstractButton>() : nullptr;
    if (!button) {
        return false;
    }
    // Adds to the listeners already there, so setting a second callback leaves the first one
    // running too. The lambda drops the button's int argument.
    button->onClick.Add({this, [callback = std::move(callback)](int) { callback(); }});
    found->SetActive(true);
    return true;
}

/// The bar reaches one unit further below its top than `bottom` says, as it always has.
void NavBarScript::SetMargins(int left, int top, int right, int bottom)
{
    if (auto* rect = Owner().GetComponent<RectTransform>()) {
        // With the default height of 45, OnStart gives a lower left of (0, -46) and an upper right
        // of (0, 0).
        rect->SetOffsets({static_cast<float>(left), static_cast<float>(-bottom - 1)},
                         {static_cast<float>(-right), static_cast<float>(top)});
    }
}

} // namespace Halberd
