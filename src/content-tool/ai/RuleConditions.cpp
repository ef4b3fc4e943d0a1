/*
 * Checks the text of a rule's condition and hands it on unchanged. FindMistake looks at the tokens
 * and at the raw text, since neither shows every mistake. It returns the end of a sentence, empty
 * if all is well, which ReadCondition puts behind the quoted condition.
 */
#include "content-tool/ai/RuleConditions.h"

#include "ai/runtime/archetypes/AST.h"
#include "base/text/Strings.h"

#include <fmt/format.h>

namespace ContentTool {

namespace {

using Quillon::AST;
using Quillon::ASTOperator;

/// Empty when the tokens make one expression.
std::string_view FindMistakeInOrder(const AST::Tokens& tokens)
{
    // The start is treated like the place after an opening parenthesis, for the same tokens may
    // follow.
    ASTOperator previous = ASTOperator::OPEN_SCOPE;
    const auto hasOperand = [&previous] {
        return previous == ASTOperator::VALUE || previous == ASTOperator::CLOSE_SCOPE;
    };
    int depth = 0;
    for (const Ref<Quillon::ASTNode>& token : tokens) {
        const ASTOperator op = token->op;
        const bool needsOperand = op == ASTOperator::AND || op == ASTOperator::OR || op == ASTOperator::CLOSE_SCOPE;
        // A token either needs an operand before it or must not have one. In `a & | b` the |
        // follows an operator and lacks a tag; in `a (b)` the parenthesis follows a tag and lacks
        // an operator.
        if (needsOperand != hasOperand()) {
            return needsOperand ? "lacks a tag" : "lacks an operator";
        }
        // `!!a` is refused, while `!(!a)` passes, as the parenthesis stands between the two.
        if (op == ASTOperator::NON && previous == ASTOperator::NON) {
            return "negates twice without parentheses";
        }
        depth += (op == ASTOperator::OPEN_SCOPE) - (op == ASTOperator::CLOSE_SCOPE);
        // Tested at each token, because `a) & (b` would come out even at the end.
        if (depth < 0) {
            return "closes a parenthesis that is not open";
        }
        previous = op;
    }
    if (!tokens.empty() && !hasOperand()) {
        return "lacks a tag";
    }
    return depth > 0 ? "leaves a parenthesis open" : "";
}

/// The game joins a tag of one letter to the next, so its tokens do not show this.
bool HasAdjacentTags(std::string_view text)
{
    const auto isOfTag = [](char letter) { return !Strings::Contains("!&|()", {&letter, 1}); };
    const auto areAdjacent = [&](const std::string& left, const std::string& right) {
        return isOfTag(left.back()) && isOfTag(right.front());
    };
    // Dropping empty pieces matters: back() and front() above need a letter, and two spaces in a
    // row would otherwise give an empty word.
    const std::vector<std::string> words = Strings::Split(text, ' ', Strings::EmptyPieces::DROP);
    return std::ranges::adjacent_find(words, areAdjacent) != words.end();
}

std::string_view FindMistake(std::string_view text)
{
    const std::optional<AST::Tokens> tokens = AST::Tokenise(text);
    if (!tokens) {
        return "has a single & or |";
    }
    if (Count(*tokens) > AST::MAX_TOKENS) {
        return "is too long";
    }
    if (text.find_first_of("\t\r\n") != std::string_view::npos) {
        return "has a tab or a line break, which would count as part of a tag";
    }
    // The raw text goes first, so that `a b` is caught even if its tokens look like one tag.
    return HasAdjacentTags(text) ? "lacks an operator" : FindMistakeInOrder(*tokens);
}

} // namespace

std::string ReadCondition(const YamlNode& condition)
{
    if (condition.IsNull()) {
        // In YAML an unquoted ! begins a tag, so `!Name` can arrive here as a null.
        condition.Fail("The condition is empty. One that begins with ! needs quotes");
    }
    if (const std::string_view mistake = FindMistake(condition.Text()); !mistake.empty()) {
        condition.Fail(fmt::format("The condition '{}' {}", condition.text, mistake));
    }
    return condition.text;
}

} // namespace ContentTool
