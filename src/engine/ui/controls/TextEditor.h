#pragma once

#include "base/Namespaces.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextLayout;

/// A text with a caret and a selection. Places are byte offsets. The caret moves and selects by clusters, what a reader
/// takes for one character (Unicode::FindClusterStarts), so that a letter is never typed into another's cluster; only
/// right after what was typed may it stand inside one, as a virama typed before a consonant joins the two.
class TextEditor
{
public:
    enum class Selection
    {
        DROP,
        EXTEND
    };

    const std::string& GetText() const { return _text; }
    /// Keeps as many whole clusters as the limit allows. The caret stays where it is, as far as the new text allows.
    void SetText(std::string_view text);

    int Caret() const { return _caret; }
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// Stands before the cluster at `offset`.
    void MoveTo(int offset, Selection selection = Selection::DROP);
    /// `direction` is -1 or 1, the way that an arrow points: one cluster to the left or the right, as `layout`, of this
    /// text, shows them (TextLayout::OffsetBeside), whichever way they read. Dropping a selection stops at its edge on
    /// that side: where it shows on one line, and else its start for the left. Extending one takes in or gives back
    /// the one cluster next to the caret in the text's order, after it where the arrow points the way that the
    /// caret's paragraph reads, so that each step selects one cluster and what is typed replaces what is lit: among
    /// clusters as shown, a step from a run into one that reads the other way would take in the clusters between.
    void Step(const TextLayout& layout, int direction, Selection selection);
    void SelectAll();

    /// Replaces the selection with as many whole clusters of the text as the limit allows. A cluster of the text that
    /// joins one around the selection counts with it, so that a virama typed after the last letter that fits takes
    /// that letter out rather than leave it without its virama. Once a cluster has not fit, whatever is typed after it
    /// would follow it, and is refused too until the caret moves or the text changes otherwise.
    void Insert(std::string_view text);
    /// Removes the selection; or else before the caret the last character, as keyboards that type a cluster in several
    /// keys take it back, and after the caret the whole cluster.
    void Erase(int direction);

    /// In characters, as the server counts them; 0 for none.
    int characterLimit = 0;

private:
    /// Puts `text` in place of the bytes from `begin` up to `end`.
    void Replace(int begin, int end, std::string_view text);
    void PlaceAfterEdit(int caret);
    int ToBoundary(int offset, int direction) const;

    std::string _text;
    /// In characters.
    int _length = 0;
    /// Where the text's clusters start, and its end.
    std::vector<int> _boundaries = {0};
    int _caret = 0;
    /// The end of the selection that stays.
    int _anchor = 0;
    /// Whether the last insertion left out a cluster that did not fit.
    bool _isFull = false;
};

} // namespace Engine
