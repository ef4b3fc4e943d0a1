#pragma once

#include "base/object/FunctionRef.h"
#include "engine/ui/text/TextVariant.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {

class RectTransform;
class Text;

/// Lays a hierarchy out as it would stand if some of its texts read otherwise, as in another language, lets the caller
/// look at it, and puts every rectangle back as it was. Nothing hears of it: while it runs, its rectangles lay out over
/// a scratch memory of their own and resize without moving their objects, marking a layout or telling a component, and
/// each text of the trial measures as its variant.
///
/// A trial that reads every text in one language lays out in full only the rectangles around the texts that it looks
/// at. Each of the others is placed by its group at the size that it measures to in that language, which the
/// rectangle keeps beside its own memory until something on or beneath it changes: a list of a thousand rows, of
/// which one changed, is laid out again as far as that row and measured from what earlier trials found.
class LayoutTrial
{
public:
    /// What each text measures as in a trial.
    class Variants
    {
    public:
        /// Those given, each for its text; every other text measures as its own.
        Variants(std::initializer_list<std::pair<const Text* const, TextVariant>> given);

        /// Each text as its variant (Text::Variants) of the language that `label` names has it: its reading
        /// `reading`, or its last where it has fewer.
        static Variants InLanguage(std::string label, std::size_t reading);

        /// The variant, or null for the text's own.
        const TextVariant* Of(Text& text) const;

    private:
        Variants() = default;

        std::unordered_map<const Text*, TextVariant> _given;
        std::string _label;
        std::size_t _reading = 0;
        /// The language and reading that trials share what they measure by; none for given variants.
        std::optional<int> _shared;
        /// Each text's variant, as the trial first asks for it.
        mutable std::unordered_map<const Text*, std::optional<TextVariant>> _read;

        friend class LayoutTrial;
    };

    /// What a text measures as in the running trial; null for its own text, and outside a trial.
    static const TextVariant* VariantOf(Text& text);

    /// Lays out the hierarchy of layout that starts at `root`, and each one nested in it, with the texts measured as
    /// `variants` has them, calls `look`, and undoes it all. `look` reads the rectangles of the `looked` texts and of
    /// those around them; a trial in a language may leave the others as they stand. A trial does not run inside
    /// another.
    static void Run(RectTransform& root, const Variants& variants, std::span<Text* const> looked,
                    FunctionRef<void()> look);
};

} // namespace Engine
