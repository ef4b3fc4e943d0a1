/*
 * Turns the text of a tag condition into a tree in three passes: Tokenise splits it, ShuntingYard
 * puts the tokens in postfix order, and BuildTree joins them from the operands up. The same
 * ASTNode objects travel through all three and end up in the tree. A pass that fails stops the
 * rest, leaving no root and one line in the log.
 */
#include "ai/runtime/archetypes/AST.h"

#include "base/log/Console.h"

namespace Quillon {

namespace {

constexpr std::string_view TAG_ENDS = " !&()|";

int OperatorPrecedence(ASTOperator op)
{
    switch (op) {
    case ASTOperator::NON:
        return 3;
    case ASTOperator::AND:
        return 2;
    case ASTOperator::OR:
        return 1;
    default:
        // Parentheses rank below every operator, so popping down to OR halts at an open one.
        return -1;
    }
}

/// Removes and returns so many bytes, or all that are left.
std::string_view Take(std::string_view& text, size_t length)
{
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

/// Empty for a faulty operator. The text must not begin with a space.
Ref<ASTNode> ReadToken(std::string_view& text)
{
    const std::string_view first = Take(text, 1);
    // Skipped before the second character is read, so `& &` counts as `&&`.
    Take(text, text.find_first_not_of(' '));
    switch (first.front()) {
    case '!':
        return New<ASTNode>(ASTOperator::NON);
    case '(':
        return New<ASTNode>(ASTOperator::OPEN_SCOPE);
    case ')':
        return New<ASTNode>(ASTOperator::CLOSE_SCOPE);
    case '&':
        return Take(text, 1) == first ? New<ASTNode>(ASTOperator::AND) : nullptr;
    case '|':
        return Take(text, 1) == first ? New<ASTNode>(ASTOperator::OR) : nullptr;
    default:
        // Takes the rest of the tag up to a space, operator or parenthesis. In `a&&b` nothing is
        // left to take after the `a`.
        return New<ASTNode>(ASTOperator::VALUE, std::string(first).append(Take(text, text.find_first_of(TAG_ENDS))));
    }
}

} // namespace

void AST::Initialize(std::string_view text)
{
    // Cleared first, so a faulty text does not keep the tree of an earlier one.
    root.Reset();
    const std::optional<Tokens> tokens = Tokenise(text);
    const std::optional<Tokens> postfix = tokens && Count(*tokens) <= MAX_TOKENS ? ShuntingYard(*tokens) : std::nullopt;
    if (!postfix || !BuildTree(*postfix)) {
        Console::Log("Invalid rule syntax");
    }
}

std::optional<AST::Tokens> AST::Tokenise(std::string_view text)
{
    Tokens tokens;
    while (true) {
        Take(text, text.find_first_not_of(' '));
        if (text.empty()) {
            return tokens;
        }
        if (!tokens.emplace_back(ReadToken(text))) {
            return std::nullopt;
        }
    }
}

std::optional<AST::Tokens> AST::ShuntingYard(const Tokens& tokens)
{
    Tokens output;
    Tokens operators;
    const auto popDownTo = [&](int precedence) {
        // Equal precedence pops too, which groups to the left: `a || b || c` becomes a b || c ||.
        while (!operators.empty() && OperatorPrecedence(operators.back()->op) >= precedence) {
            output.push_back(operators.back());
            operators.pop_back();
        }
    };

    for (const Ref<ASTNode>& token : tokens) {
        if (token->op == ASTOperator::VALUE) {
            output.push_back(token);
        } else if (token->op == ASTOperator::OPEN_SCOPE) {
            operators.push_back(token);
        } else if (token->op == ASTOperator::CLOSE_SCOPE) {
            popDownTo(OperatorPrecedence(ASTOperator::OR));
            if (operators.empty()) {
                return std::nullopt;
            }
            // Drops the open parenthesis itself, as grouping is now held by the order of the
            // output.
            operators.pop_back();
        } else {
            // In `a || b && c` the || ranks lower and stays on the stack, which gives a b c && ||.
            popDownTo(OperatorPrecedence(token->op));
            operators.push_back(token);
        }
    }
    popDownTo(OperatorPrecedence(ASTOperator::OPEN_SCOPE));
    return output;
}

bool AST::BuildTree(const Tokens& postfix)
{
    std::vector<Ref<Node>> operands;
    for (const Ref<ASTNode>& token : postfix) {
        const int operandCount = token->op == ASTOperator::VALUE ? 0 : token->op == ASTOperator::NON ? 1 : 2;
        if (Count(operands) < operandCount) {
            return false;
        }
        const auto node = New<Node>(token);
        while (node->NumChildren() < operandCount) {
            // The right operand is on top and comes off first, so adding each at the front
            // restores the order of the text: a b && gets the children a, b.
            node->AddChildAt(operands.back(), 0);
            operands.pop_back();
        }
        operands.push_back(node);
    }
    // An empty text has no tokens and ends here without a root, yet succeeds, so nothing is
    // logged.
    root = operands.empty() ? nullptr : operands.back();
    return true;
}

} // namespace Quillon
