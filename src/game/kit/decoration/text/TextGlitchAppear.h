#pragma once

#include "engine/ui/text/Text.h"

namespace Halberd {

/// Reveals a text from left to right, each character flickering through random letters before it settles. It is
/// enabled only while it does so.
class TextGlitchAppear final : public Component
{
    DECLARE_TYPE(TextGlitchAppear, Component);

public:
    static void Describe(TypeBuilder<TextGlitchAppear>& type);

    void Play(std::string textToDisplay);

    /// Reveals the text that is shown.
    void Play() { Play(_textComponent->GetText()); }

    /// Ends on the whole text.
    void ForceStopMotion();

private:
    void Init();
    void OnUpdate() override;
    void OnDisable() override { ForceStopMotion(); }
    char32_t RandomCharacter() const;

    Handle<Text> _textComponent;
    float _duration = 0;
    /// The characters before this one are shown at once.
    int _firstChar = 0;
    bool _startsRandom = true;
    std::string _charLibrary = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    std::u32string _targetText;
    std::u32string _textToDisplay;
    float _timePerChar = 0;
    float _elapsedTime = 0;
    size_t _currentChar = 0;
};

/// Lets animation events and authored listeners play and stop reveals by their index.
class textGlitchAppearGroup final : public Component
{
    DECLARE_TYPE(textGlitchAppearGroup, Component);

public:
    static void Describe(TypeBuilder<textGlitchAppearGroup>& type);

    void PlayTextGlitchAppear(int index);
    void ForceStopTextGlitchAppear(int index);
    void ForceStopAllTextGlitchAppear();

private:
    TextGlitchAppear* Find(int index) const;

    std::vector<Handle<TextGlitchAppear>> _texts;
};

} // namespace Halberd
