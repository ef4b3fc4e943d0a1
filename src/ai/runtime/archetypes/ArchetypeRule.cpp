/*
 * Works out a rule's conditions against a tag cloud by walking their operator trees, and lists the
 * tags that those trees name.
 */
#include "ai/runtime/archetypes/ArchetypeRule.h"

#include "ai/runtime/archetypes/Parangon.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

bool IsRuleValidRecur(const AST::Node& node, const TagCloud& tags)
{
    const auto holds = [&](int child) { return IsRuleValidRecur(*At(node.Children(), child), tags); };
    switch (node.content->op) {
    case ASTOperator::VALUE:
        // Finds the id without numbering an unknown tag, and keeps it in the node, which spares
        // later evaluations the search by name.
        return tags.ContainsId(Parangon::FindTagId(node.content->tag, node.content->tagId));
    case ASTOperator::NON:
        return !holds(0);
    case ASTOperator::AND:
        return holds(0) && holds(1);
    case ASTOperator::OR:
        return holds(0) || holds(1);
    default:
        // An operator not listed above does not hold, though a NON over it does.
        return false;
    }
}

void ForEachTagReadRecur(const AST::Node& node, FunctionRef<void(const std::string&)> read)
{
    if (node.content->op == ASTOperator::VALUE) {
        read(node.content->tag);
        return;
    }
    // Visits every child, whereas evaluation stops as soon as the result is clear: a tag that was
    // passed over last time may decide the next.
    for (const Ref<AST::Node>& child : node.Children()) {
        ForEachTagReadRecur(*child, read);
    }
}

} // namespace

bool ArchetypeRule::IsRuleValid(const TagCloud& tags) const
{
    return !ast.root || IsRuleValidRecur(*ast.root, tags);
}

bool ArchetypeRule::IsRunningRuleValid(const TagCloud& tags) const
{
    return useRunRule && (!astRun.root || IsRuleValidRecur(*astRun.root, tags));
}

void ArchetypeRule::ForEachTagRead(FunctionRef<void(const std::string&)> read) const
{
    for (const AST* condition : {&ast, &astRun}) {
        if (condition->root) {
            ForEachTagReadRecur(*condition->root, read);
        }
    }
}

std::string ArchetypeRule::ToString() const
{
    return fmt::format("ArchetypeRule ({} - {})", name, rawRule);
}

} // namespace Quillon
