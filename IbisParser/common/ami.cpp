/*
 * Turns parenthesised text into a tree of branches and leaves in two passes. GetParsedTree first
 * checks the parentheses and takes their count as the number of entries to allocate. The Scanner
 * then fills these in text order, each with its depth, and linkNodes uses the depths to give every
 * branch its array of children. The entry array owns the nodes, while the children arrays hold
 * copies of the entries. The caller's tree is set only when both passes succeed; otherwise the
 * partial tree is destroyed on return.
 */
#include "IbisParser/common/ami.h"

#include "IbisParser/common/number.h"
#include "IbisParser/common/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>

namespace {

using namespace std::string_view_literals;

// In the order of AMI_STRING_TYPE, and of AMI_LEAF_KIND after Other.
constexpr std::array kStringWords{
    "In"sv,        "Out"sv,   "Info"sv,  "InOut"sv,    "Float"sv,      "Integer"sv, "String"sv,
    "Boolean"sv,   "Tap"sv,   "UI"sv,    "Value"sv,    "Range"sv,      "List"sv,    "Corner"sv,
    "Increment"sv, "Steps"sv, "Table"sv, "Gaussian"sv, "Dual-Dirac"sv, "DjRj"sv};
constexpr std::array kLeafWords{"Usage"sv,   "Type"sv,        "Format"sv,
                                "Default"sv, "Description"sv, "Labels"sv};

/// -1 for a word that is not in the list.
int positionOf(std::string_view word, std::span<const std::string_view> words)
{
    const auto found = std::ranges::find(words, word);
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

// Takes one optional sign and at least one digit up to the end of the text. The length is not
// limited, so the number need not fit an int.
bool isInteger(const char* text)
{
    std::string_view digits = skipWhitespace(text);
    if (digits.starts_with('+') || digits.starts_with('-'))
        digits.remove_prefix(1);
    return !digits.empty() && std::ranges::all_of(digits, isDigit);
}

bool isReal(std::string_view text)
{
    double value = 0;
    // The number has to use up the whole text; anything left behind it makes this false.
    return readDouble(text, value) == text.size();
}

// ---- The pieces of the text. Each function leaves the cursor behind what it has read.

bool isParenthesis(char c)
{
    return c == '(' || c == ')';
}

bool endsWord(char c)
{
    // The terminator counts as an end, which is what stops the reading loops at the end of the
    // text.
    return c == '\0' || isWhitespace(c) || isParenthesis(c);
}

std::string_view readName(const char*& cursor)
{
    const char* const start = cursor;
    while (!endsWord(*cursor))
        ++cursor;
    return {start, cursor};
}

/// From an opening quote to its partner or, when a quote in a name took that, to the end.
std::string_view readQuoted(const char*& cursor)
{
    const char* const start = cursor + 1;
    std::string_view quoted(start, std::strcspn(start, "\""));
    cursor = start + quoted.size();
    // The cursor must not step over the terminator when there is no closing quote.
    if (*cursor == '"')
        ++cursor;
    // Only trailing white space is cut; leading white space stays in the value.
    while (!quoted.empty() && isWhitespace(quoted.back()))
        quoted.remove_suffix(1);
    return quoted;
}

/// The next value of a leaf; none at a parenthesis or at the end of the text.
std::optional<std::string_view> readValue(const char*& cursor)
{
    cursor = skipWhitespace(cursor);
    const char* const start = cursor;
    for (; !endsWord(*cursor); ++cursor)
        if (*cursor == '"')
            return readQuoted(cursor);
    // Nothing was read, so there is no value. An empty pair of quotes does not come here: it is a
    // value with empty text, and is counted.
    if (cursor == start)
        return std::nullopt;
    return std::string_view(start, cursor);
}

/// Moves past the parenthesis that closes the node in which the cursor stands.
void leaveNode(const char*& cursor)
{
    bool quoted = false;
    // The step also runs after the last parenthesis, which leaves the cursor behind it. From "(a)
    // b) c" the count goes 2, 1, 0 and the cursor stops before " c".
    for (int open = 1; open > 0 && *cursor != '\0'; ++cursor) {
        if (*cursor == '"')
            quoted = !quoted;
        else if (!quoted && isParenthesis(*cursor))
            open += *cursor == '(' ? 1 : -1;
    }
}

// ---- The records. Each function gives null when memory ran out.

Owned<char> makeText(std::string_view text)
{
    void* block = nullptr;
    if (CMN_malloc(&block, text.size() + 1))
        text.copy(static_cast<char*>(block), text.size());
    return Owned<char>(static_cast<char*>(block));
}

template <class Node>
Owned<Node> makeNode(std::string_view name)
{
    Owned<Node> node = create<Node>();
    if (!node)
        return nullptr;
    node->name = makeText(name);
    return node->name ? std::move(node) : nullptr;
}

Owned<LEAF_STRUCT> makeLeaf(std::string_view name, const char* values, int valueCount)
{
    Owned<LEAF_STRUCT> leaf = makeNode<LEAF_STRUCT>(name);
    if (!leaf || !leaf->values.allocate(valueCount))
        return nullptr;
    // An unknown name gives -1, which becomes 0 for Other; "Type" is at position 1 and becomes 2.
    leaf->kind = static_cast<AMI_LEAF_KIND>(positionOf(name, kLeafWords) + 1);
    for (LEAF_VALUE& value : leaf->values) {
        // Reads the same text that readLeaf has counted, so there is a value for every element.
        value.text = makeText(readValue(values).value_or(""));
        if (!value.text)
            return nullptr;
        // The quotes are already gone, so a quoted 12 is typed as an integer too.
        value.type = GetValueType(value.text.get());
        value.stringType = static_cast<AMI_STRING_TYPE>(positionOf(value.text.get(), kStringWords));
    }
    return leaf;
}

/// The first pass. It counts the depth rather than recursing, since the text decides how deep.
class Scanner {
public:
    Scanner(const char* text, std::span<TREE_ENTRY> slots) : cursor_(text), slots_(slots) {}

    AMI_PARSE_RESULT scan()
    {
        while (findNode()) {
            // Tested before the node is read, so that nothing is written behind the last slot.
            if (filled_ == slots_.size())
                return AMI_TOO_MANY_NODES;
            if (const AMI_PARSE_RESULT result = readNode(); result != AMI_PARSED)
                return result;
            // No entry after a successful read means that the first node was dropped. The scan
            // ends, and linkNodes reports the empty list as AMI_NO_ROOT. A branch in the last slot
            // also ends the scan, whereas after a leaf there one more node gives
            // AMI_TOO_MANY_NODES.
            const bool rootDropped = filled_ == 0;
            if (rootDropped || (filled_ == slots_.size() && slots_.back().branch()))
                break;
        }
        return AMI_PARSED;
    }

    int filled() const { return static_cast<int>(filled_); }

private:
    /// Moves into the next node, closing the branches that end before it.
    bool findNode()
    {
        for (; *cursor_ != '\0'; ++cursor_) {
            if (*cursor_ == '(') {
                cursor_ = skipWhitespace(cursor_ + 1);
                return true;
            }
            // Only branches are closed here, because leaveNode has already consumed the closing
            // parenthesis of each leaf.
            if (*cursor_ == ')')
                --openBranches_;
        }
        return false;
    }

    // What follows the name decides the kind: an opening parenthesis makes a branch, and other
    // text a leaf. A branch leaves the cursor on its first child, where findNode picks it up.
    AMI_PARSE_RESULT readNode()
    {
        const std::string_view name = readName(cursor_);
        const bool spaced = isWhitespace(*cursor_);
        cursor_ = skipWhitespace(cursor_);
        // In "(a (b ) (c 1))" the name b is followed by a space and a later node, which gives
        // AMI_EMPTY_NODE_MIDWAY; without that space it is AMI_EMPTY_NODE.
        if (*cursor_ == ')' || *cursor_ == '\0')
            return spaced && std::strchr(cursor_, '(') ? AMI_EMPTY_NODE_MIDWAY : AMI_EMPTY_NODE;
        if (*cursor_ != '(')
            return readLeaf(name);
        return fill(AMI_NODE_KIND::Branch, ++openBranches_, makeNode<BRANCH_STRUCT>(name));
    }

    AMI_PARSE_RESULT readLeaf(std::string_view name)
    {
        const char* const values = cursor_;
        int valueCount = 0;
        // There is at least one value, since readNode has ruled out a parenthesis and the end of
        // the text.
        while (readValue(cursor_))
            ++valueCount;
        // Has to be noted before leaveNode moves the cursor. A node with values and then a nested
        // node, such as "(a 1 (b 2))", is skipped whole and gets no entry, so fewer slots may be
        // filled than were counted.
        const bool dropped = *cursor_ == '(';
        leaveNode(cursor_);
        if (dropped)
            return AMI_PARSED;
        return fill(AMI_NODE_KIND::Leaf, openBranches_ + 1, makeLeaf(name, values, valueCount));
    }

    template <class Node>
    AMI_PARSE_RESULT fill(AMI_NODE_KIND kind, int depth, Owned<Node> node)
    {
        if (!node)
            return AMI_OUT_OF_MEMORY;
        // From here on the slot owns the node.
        slots_[filled_++] = {kind, depth, node.release()};
        return AMI_PARSED;
    }

    const char* cursor_;
    std::span<TREE_ENTRY> slots_;
    std::size_t filled_ = 0;
    int openBranches_ = 0;
};

/// The second pass. Going backwards, a branch comes after all its children, which then lie on top
/// of the stack in text order: each array of children is allocated once, at its final size.
AMI_PARSE_RESULT linkNodes(std::span<const TREE_ENTRY> nodes)
{
    if (nodes.empty() || !nodes.front().branch())
        return AMI_NO_ROOT;
    // The root has depth 1 and all that lies inside it is deeper, so a later entry at 1 or less
    // stands outside the root.
    if (std::ranges::any_of(nodes.subspan(1), [](TREE_ENTRY node) { return node.depth <= 1; }))
        return AMI_SECOND_ROOT;

    FixedArray<TREE_ENTRY> stack;
    if (!stack.allocate(static_cast<int>(nodes.size())))
        return AMI_OUT_OF_MEMORY;
    // The stack grows down from the end. Each node is pushed once, so one place per node is
    // enough.
    TREE_ENTRY* top = stack.end();
    for (const TREE_ENTRY& node : std::views::reverse(nodes)) {
        if (BRANCH_STRUCT* branch = node.branch()) {
            // Deeper descendants were taken off by their own branches, so the entries above the
            // first one of equal or lesser depth are the direct children. For "(r (a 1) (b (c
            // 2)))" the depths are 1, 2, 2, 3: b takes c, then r finds a and b on top.
            TREE_ENTRY* const others = std::find_if(
                top, stack.end(), [&](TREE_ENTRY later) { return later.depth <= node.depth; });
            if (!branch->children.allocate(static_cast<int>(others - top)))
                return AMI_OUT_OF_MEMORY;
            std::copy(top, others, branch->children.begin());
            top = others;
        }
        *--top = node;
    }
    return AMI_PARSED;
}

} // namespace

_tagTree::~_tagTree()
{
    // Goes through the flat list only, in which each node stands once; following the children as
    // well would destroy nodes twice.
    for (const TREE_ENTRY& entry : entries) {
        destroy(entry.branch());
        destroy(entry.leaf());
    }
}

AMI_PARSE_RESULT GetParsedTree(const char* text, PTREE* tree)
{
    if (!text || !tree)
        return AMI_NO_ROOT;
    text = skipWhitespace(text);
    if (*text != '(')
        return AMI_NO_PARENTHESIS;
    int count = 0;
    if (!ISValidBuffer(text, &count))
        return AMI_UNBALANCED;

    Owned<_tagTree> parsed = create<_tagTree>();
    if (!parsed || !parsed->entries.allocate(count))
        return AMI_OUT_OF_MEMORY;
    // The count goes in as the number of slots and comes back as the number filled, so linkNodes
    // sees no unused entries.
    AMI_PARSE_RESULT result = ScanForNodes(text, parsed->entries.items, &count);
    if (result == AMI_PARSED)
        result = linkNodes(std::span(parsed->entries.items, count));
    if (result == AMI_PARSED)
        *tree = parsed.release();
    return result;
}

void FreeParsedTree(PTREE* tree)
{
    // The caller's pointer is null afterwards and does not dangle.
    if (tree)
        destroy(std::exchange(*tree, nullptr));
}

// Counts parentheses outside quotes and compares the totals. The count is that of the opening
// ones, one for each node, or 0 when they do not balance. Null is taken as empty text, which
// balances.
int ISValidBuffer(const char* text, int* count)
{
    int opening = 0;
    int closing = 0;
    bool quoted = false;
    for (const char c : std::string_view(text ? text : "")) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && isParenthesis(c))
            ++(c == '(' ? opening : closing);
    }
    const bool balanced = opening == closing;
    if (count)
        *count = balanced ? opening : 0;
    return balanced;
}

AMI_VALUE_TYPE GetValueType(const char* text)
{
    if (!text || *text == '\0')
        return AMI_VALUE_TYPE::Empty;
    // Whole numbers are tested before reals, so that 5 is an Integer and 5.5 a Real.
    if (isInteger(text))
        return AMI_VALUE_TYPE::Integer;
    if (isReal(text))
        return AMI_VALUE_TYPE::Real;
    if (sameText(text, "True") || sameText(text, "False"))
        return AMI_VALUE_TYPE::Boolean;
    return AMI_VALUE_TYPE::String;
}

// On entry the count is the size of the array, and on return the number of entries filled, also
// after a failure; those nodes then remain in the caller's array.
AMI_PARSE_RESULT ScanForNodes(const char* text, TREE_ENTRY* entries, int* count)
{
    Scanner scanner(text, std::span(entries, *count));
    const AMI_PARSE_RESULT result = scanner.scan();
    *count = scanner.filled();
    return result;
}
