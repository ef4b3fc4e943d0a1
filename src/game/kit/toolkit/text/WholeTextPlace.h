#pragma once

#include "base/math/Vector.h"
#include "engine/ui/canvas/UIComponent.h"

#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Halberd {

/// One object that moves, and the place that it moves to.
struct TextPlaceMove
{
    static void Describe(TypeBuilder<TextPlaceMove>& type);

    Handle<SceneObject> object;
    /// Its parent while it is away. A place that lays out no children has the object fill it.
    Handle<SceneObject> to;
};

/// Gives a text another arrangement only while it needs one: where the text would lose its end or break inside a word
/// as it stands, even at its least size, its objects move to their other places, and back once a new text would hold
/// there; a text that would read no better in the other places stays. A name, which breaks at its blanks only, with
/// none to break at, as a Korean or a Chinese one of the entry's length, so reads whole on a line across its block,
/// and an ordinary one keeps its place beside the portrait, on two lines if it needs them. Each place is shown only
/// while it holds what moved.
class WholeTextPlace final : public UIComponent
{
    DECLARE_TYPE(WholeTextPlace, UIComponent);

public:
    static void Describe(TypeBuilder<WholeTextPlace>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where an object stands in the arrangement that the content gives it.
    struct Home
    {
        Handle<SceneObject> parent;
        int index = 0;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
    };

    void OnLaidOut();
    /// Where the content puts each object, taken before any has moved.
    void RememberHomes();
    /// Whether the text holds in its rectangle as it was laid out.
    bool ReadsWholeWhereItStands();
    void MoveHome();
    void MoveAway();

    Handle<Text> _text;
    std::vector<TextPlaceMove> _moves;

    std::vector<Home> _homes;
    bool _isAway = false;
    /// What the text read, and the canvas's scale, when it was last judged.
    std::string _judged;
    float _judgedScale = 0;
};

} // namespace Halberd
