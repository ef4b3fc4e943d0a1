/*
 * Shows short texts that scale and fade by curves and destroy their own object when their timer
 * stops, under a manager that decides whether a new text joins the current one or gets its own
 * object. For a new object the manager instantiates the template and calls Launch on it; otherwise
 * it hands the text to LaunchAgain. An indicator stays still until launched, as OnUpdate waits for
 * the timer that Launch makes.
 */
#include "game/ui/battle/numbers/TextIndicatorComponents.h"

#include "base/text/Numbers.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "framework/tessel/Timer.h"

namespace Halberd {

void TextIndicatorComponent::Describe(TypeBuilder<TextIndicatorComponent>& type)
{
    type.Field("DAMAGE_TEXT_FORMAT", &Self::DAMAGE_TEXT_FORMAT);
    // Launch, LaunchAgain and OnUpdate use the text without a null test, so it has to be set.
    type.Field("text", &Self::_text).Required();
    type.Field("curve", &Self::_curve);
    type.Field("alphaCurve", &Self::_alphaCurve);
    type.Field("DURATION", &Self::DURATION);
    type.Field("INITIAL_DELTA", &Self::INITIAL_DELTA);
}

void TextIndicatorComponent::Launch(const std::string& value, SceneObject& root, Color color, float scale)
{
    Transform& transform = Owner().transform;
    Owner().SetParent(&root);
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation(Math::IDENTITY);
    transform.SetLocalPosition(INITIAL_DELTA);
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        // Measured only after the parent and local position are set, since both decide the world
        // position. The length test keeps a zero vector, which has no direction, out of Normalize.
        const Vector3 toCamera = camera->Owner().transform.Position() - transform.Position();
        if (Math::Length(toCamera) > 0) {
            transform.SetPosition(transform.Position() + Math::Normalize(toCamera));
        }
    }
    _timer = New<Tessel::Timer>(DURATION, false);
    _timer->stopped.SetBound({this, &Self::OnTimerStopped}, true);
    _timer->Start();
    _text->SetText(value);
    _text->SetColor(color);
    _baseScale = scale;
}

void TextIndicatorComponent::LaunchAgain(const std::string& value)
{
    const std::optional<float> added = Numbers::TryParse<float>(value);
    // The running total lives only in the shown text and is read back from it: "12" followed by
    // "5" gives 17. A sum pattern whose output does not parse as a number would make the next
    // value replace the sum instead.
    const std::optional<float> shown = Numbers::TryParse<float>(_text->GetText());
    if (added && shown) {
        const float sum = *added + *shown;
        _text->SetText(DAMAGE_TEXT_FORMAT.empty() ? Numbers::ToText(sum) : Numbers::Format(sum, DAMAGE_TEXT_FORMAT));
    } else {
        _text->SetText(value);
    }
    if (_timer) {
        _timer->Reset(true);
    }
}

void TextIndicatorComponent::OnUpdate()
{
    // Covers the time before Launch, and a duration of zero, which would divide by zero below.
    // With 0.1 of 0.4 seconds gone, the curves are read at 0.25.
    if (!_timer || _timer->Time() <= 0) {
        return;
    }
    const float progress = _timer->TotalTime() / _timer->Time();
    Owner().transform.SetLocalScale(Vector3(_baseScale * _curve.Evaluate(progress)));
    _text->SetAlpha(_alphaCurve.Evaluate(progress));
}

void TextIndicatorComponent::OnTimerStopped(Tessel::Timer&)
{
    Owner().Destroy();
}

void TextIndicatorComponent::OnDestroy()
{
    // The timer is null if the indicator goes before it was launched.
    if (_timer) {
        _timer->Dispose();
    }
}

void TextIndicatorManagerComponent::Describe(TypeBuilder<TextIndicatorManagerComponent>& type)
{
    type.Field("DELAY_DURATION", &Self::DELAY_DURATION);
    type.Field("SAME_TEXT_DURATION", &Self::SAME_TEXT_DURATION);
    type.Field("TextIndicatorTemplate", &Self::TextIndicatorTemplate).Required();
}

void TextIndicatorManagerComponent::OnStart()
{
    _timer = New<Tessel::Timer>(DELAY_DURATION, false);
    _timer->stopped.SetBound({this, &Self::OnDelayStopped}, true);
    _timer->Start();
}

void TextIndicatorManagerComponent::Launch(const std::string& text, Color color, float scale)
{
    CreateNewInstance(text, color, scale);
}

void TextIndicatorManagerComponent::CreateNewInstance(const std::string& text, Color color, float scale)
{
    // The view is tested as well as the timer because an indicator destroys its own object when
    // its time is up. The first text finds neither and starts a new one.
    const bool isSameRun = _sameTextTimer && _sameTextTimer->IsRunning() && _currentTextIndicatorView &&
                           _currentTextIndicatorView->text()->GetColor().b == color.b;
    if (isSameRun) {
        // The scale passed in is not used here; the indicator keeps the one it was launched with.
        _currentTextIndicatorView->LaunchAgain(text);
    } else {
        SceneObject& created = Instantiate(*TextIndicatorTemplate, &Owner());
        _currentTextIndicatorView = &created.RequireComponent<TextIndicatorComponent>();
        _currentTextIndicatorView->Launch(text, Owner(), color, scale);
    }
    // Restarted by added texts as well as new ones, so the window counts from the latest text, not
    // from the first of the run.
    if (!_sameTextTimer) {
        _sameTextTimer = New<Tessel::Timer>(SAME_TEXT_DURATION, false);
        _sameTextTimer->Start();
    } else {
        _sameTextTimer->Reset(false);
    }
}

void TextIndicatorManagerComponent::OnDelayStopped(Tessel::Timer& timer)
{
    if (_list.empty()) {
        return;
    }
    // A copy, because pop_front destroys the element and a reference to it would dangle.
    const QueuedText next = _list.front();
    _list.pop_front();
    CreateNewInstance(next.text, next.color, 1);
    timer.Reset(false);
}

void TextIndicatorManagerComponent::OnDestroy()
{
    if (_timer) {
        _timer->Dispose();
    }
    // This timer exists only once a text has been launched.
    if (_sameTextTimer) {
        _sameTextTimer->Dispose();
    }
}

} // namespace Halberd
