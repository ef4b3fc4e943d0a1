#include "base/text/Utf8.h"
#include "engine/ui/controls/TextEditor.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// A chat line of Persian with its joiners, Bengali with its viramas and English with emoji, as players type them.
constexpr std::string_view TYPED = "سلام، من علی‌رضا هستم. "
                                   "র\u200D্যায়ান এসেছে। "
                                   "Hold the pier 👩🏽\u200D🚀🇫🇷 ";

/// A text of `characters` characters or a few more, made of the typed line again and again.
std::string TextOfLength(int characters)
{
    std::string text;
    while (Utf8::Length(text) < characters) {
        text += TYPED;
    }
    return text;
}

/// A key typed at the end of an entry that holds `state.range(0)` characters already, and taken back: about the same
/// whether the entry holds a hundred or several thousand.
void TypeAKeyAtTheEnd(benchmark::State& state)
{
    TextEditor editor;
    editor.SetText(TextOfLength(static_cast<int>(state.range(0))));
    editor.MoveTo(static_cast<int>(editor.GetText().size()));
    for (auto _ : state) {
        editor.Insert("\u06CC");
        editor.Erase(-1);
        benchmark::DoNotOptimize(editor.Caret());
    }
}
BENCHMARK(TypeAKeyAtTheEnd)->Arg(100)->Arg(1000)->Arg(4256)->Unit(benchmark::kMicrosecond);

/// The same in the middle, where the places of the clusters after the caret move on by the key's bytes.
void TypeAKeyInTheMiddle(benchmark::State& state)
{
    TextEditor editor;
    const std::string text = TextOfLength(static_cast<int>(state.range(0)));
    editor.SetText(text);
    editor.MoveTo(static_cast<int>(text.size() / 2));
    for (auto _ : state) {
        editor.Insert("\u09CD");
        editor.Erase(-1);
        benchmark::DoNotOptimize(editor.Caret());
    }
}
BENCHMARK(TypeAKeyInTheMiddle)->Arg(100)->Arg(1000)->Arg(4256)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
