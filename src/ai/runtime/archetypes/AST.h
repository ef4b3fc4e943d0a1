#pragma once

#include "ai/foundation/collections/Tree.h"
#include "ai/runtime/archetypes/TagCloud.h"

#include <optional>
#include <string>

namespace Quillon {

enum class ASTOperator
{
    AND,
    OR,
    NON,
    OPEN_SCOPE,
    CLOSE_SCOPE,
    VALUE
};

/// One token of a condition, and later one node of its tree.
struct ASTNode final : Object
{
    explicit ASTNode(ASTOperator kind, std::string tagName = {}) : op(kind), tag(std::move(tagName)) {}

    ASTOperator op;
    /// Of a VALUE.
    std::string tag;

    /// Of a VALUE: the tag's id, for the rules of every agent of an archetype share their nodes.
    mutable TagIdLookup tagId;
};

/// A condition over tags, such as `hurt && !(inCover || fleeing)`. An empty or a faulty text leaves it without a root.
class AST final : public Tree<ASTNode>
{
public:
    using Tokens = std::vector<Ref<ASTNode>>;

    /// Longer conditions are refused, so that no walk over one can exhaust the stack.
    static constexpr int MAX_TOKENS = 1000;

    /// Logs a text that is faulty.
    void Initialize(std::string_view text);

    /// None for a single "&" or "|". Spaces are skipped after the first character of every token, so `a b` is one tag.
    static std::optional<Tokens> Tokenise(std::string_view text);

private:
    /// Puts the tokens in postfix order. None for a parenthesis that closes nothing.
    static std::optional<Tokens> ShuntingYard(const Tokens& tokens);

    /// False when an operator lacks an operand.
    bool BuildTree(const Tokens& postfix);
};

} // namespace Quillon
