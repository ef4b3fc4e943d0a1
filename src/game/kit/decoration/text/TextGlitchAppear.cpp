/*
 * Works on two decoded strings: the target, and a shown copy whose characters are replaced one
 * index at a time. Play decodes the text and Init sets up the run, then enabling the component
 * hands control to OnUpdate, which settles characters from _currentChar on and disables the
 * component at the end. ForceStopMotion cuts this short. The group class forwards calls to reveals
 * by index.
 */
#include "game/kit/decoration/text/TextGlitchAppear.h"

#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/text/Utf8.h"
#include "base/types/Type.h"
#include "engine/loop/Time.h"

namespace Halberd {

void TextGlitchAppear::Describe(TypeBuilder<TextGlitchAppear>& type)
{
    type.Field("textComponent", &Self::_textComponent).Required();
    type.Field("duration", &Self::_duration);
    type.Field("firstChar", &Self::_firstChar);
    type.Field("startsRandom", &Self::_startsRandom);
    type.Field("charLibrary", &Self::_charLibrary);
}

void TextGlitchAppear::Play(std::string textToDisplay)
{
    if (Owner().IsActiveInHierarchy()) {
        _targetText = Utf8::Decode(textToDisplay);
        Init();
    }
}

void TextGlitchAppear::Init()
{
    _textToDisplay = _targetText;
    _currentChar = std::max(_firstChar, 0);
    // The time is shared among the characters still to reveal: 2 seconds for 10 characters with
    // _firstChar at 2 gives 0.25 each. The floor of 1 avoids dividing by zero when none are left.
    _timePerChar = _duration / static_cast<float>(std::max(Count(_targetText) - _firstChar, 1));
    if (_startsRandom) {
        for (size_t index = _currentChar; index < _textToDisplay.size(); ++index) {
            _textToDisplay[index] = RandomCharacter();
        }
        _textComponent->SetText(Utf8::Encode(_textToDisplay));
    }
    SetEnabled(true);
}

void TextGlitchAppear::OnUpdate()
{
    // Tested before indexing, since an empty text, or a _firstChar past the end, leaves no
    // character to settle.
    if (_currentChar >= _targetText.size()) {
        _elapsedTime = 0;
        SetEnabled(false);
        return;
    }
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _timePerChar) {
        _textToDisplay[_currentChar] = RandomCharacter();
    } else {
        // At most one character settles in a frame, and time beyond its share is dropped.
        _textToDisplay[_currentChar] = _targetText[_currentChar];
        _elapsedTime = 0;
        ++_currentChar;
    }
    _textComponent->SetText(Utf8::Encode(_textToDisplay));
}

void TextGlitchAppear::ForceStopMotion()
{
    if (!IsEnabled()) {
        return;
    }
    SetEnabled(false);
    // Before the first Play there is no target, and writing it would blank the text.
    if (!_targetText.empty() && _textComponent) {
        _textComponent->SetText(Utf8::Encode(_targetText));
    }
    _elapsedTime = 0;
}

char32_t TextGlitchAppear::RandomCharacter() const
{
    // Decoded to whole code points, so that a pick never cuts a multi-byte character.
    const std::u32string library = Utf8::Decode(_charLibrary);
    return At(library, Global<Random>().Range(0, Count(library)));
}

void textGlitchAppearGroup::Describe(TypeBuilder<textGlitchAppearGroup>& type)
{
    type.Field("texts", &Self::_texts);
    type.Method("playTextGlitchAppear", &Self::PlayTextGlitchAppear);
    type.Method("ForceStopTextGlitchAppear", &Self::ForceStopTextGlitchAppear);
    type.Method("ForceStopAllTextGlitchAppear", &Self::ForceStopAllTextGlitchAppear);
}

void textGlitchAppearGroup::PlayTextGlitchAppear(int index)
{
    if (TextGlitchAppear* text = Find(index)) {
        text->Play();
    }
}

void textGlitchAppearGroup::ForceStopTextGlitchAppear(int index)
{
    if (TextGlitchAppear* text = Find(index)) {
        text->ForceStopMotion();
    }
}

void textGlitchAppearGroup::ForceStopAllTextGlitchAppear()
{
    for (int index = 0; index < Count(_texts); ++index) {
        ForceStopTextGlitchAppear(index);
    }
}

TextGlitchAppear* textGlitchAppearGroup::Find(int index) const
{
    // An index outside the list gives null, which the callers take as nothing to do.
    return index >= 0 && index < Count(_texts) ? _texts[index].Get() : nullptr;
}

} // namespace Halberd
