/*
 * Checks a parsed AMI parameter tree against the rules for its parameters and reports what breaks
 * them, leaving the tree unchanged. checkAmiRules sends the Reserved_Parameters branch to
 * checkReservedParameters, which holds each parameter against its row in kReservedParameters, and
 * the Model_Specific branch to s_checkGeneralBranch, which accepts any name and tests only the
 * words and numbers of the leaves. Both ways share the leaf checks, which read the first value
 * unasked, so hasValues has to come before them. Their results tell the caller whether a leaf is
 * good enough to count as given.
 */
#include "IbisParser/model/ami_rules.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

#include <initializer_list>
#include <vector>

namespace {

using Word = AMI_STRING_TYPE;

/// The IBIS-AMI words that a leaf may begin with.
class WordSet {
public:
    constexpr WordSet(std::initializer_list<Word> words)
    {
        // Each word takes the bit of its enumerator, so the enumerators must stay below the width
        // of unsigned. Words numbered 3 and 5 would give 8 + 32 = 40.
        for (const Word word : words)
            bits_ |= 1U << static_cast<int>(word);
    }

    constexpr bool empty() const { return bits_ == 0; }

    constexpr bool has(Word word) const
    {
        // None is refused before the shift, so a value that is no known word belongs to no set.
        return word != Word::None && (bits_ >> static_cast<int>(word) & 1U) != 0;
    }

private:
    unsigned bits_ = 0;
};

constexpr WordSet kAnyUsage{Word::In, Word::Out, Word::Info, Word::InOut};
constexpr WordSet kAnyType{Word::Float,   Word::Integer, Word::String,
                           Word::Boolean, Word::Tap,     Word::UI};
constexpr WordSet kAnyFormat{Word::Value,     Word::Range, Word::List,  Word::Corner,
                             Word::Increment, Word::Steps, Word::Table, Word::Gaussian,
                             Word::DualDirac, Word::DjRj};

constexpr WordSet kInfo{Word::Info};
constexpr WordSet kOutOrInfo{Word::Out, Word::Info};
constexpr WordSet kBoolean{Word::Boolean};
constexpr WordSet kInteger{Word::Integer};
constexpr WordSet kFloat{Word::Float};
constexpr WordSet kFloatOrUi{Word::Float, Word::UI};
// Being empty is a signal here: checkReservedLeaf then skips the test of the Format, and
// checkReservedParameter reports one as unexpected.
constexpr WordSet kNoFormat{};
constexpr WordSet kDistribution{Word::Gaussian, Word::DualDirac, Word::DjRj, Word::Table};
constexpr WordSet kMagnitude{Word::Value, Word::Range, Word::Corner};

// For parameters whose Default may be of any kind; hasValues still insists that there is a value.
bool isAnything(const LEAF_VALUE& /*value*/)
{
    return true;
}

bool isBoolean(const LEAF_VALUE& value)
{
    return value.type == AMI_VALUE_TYPE::Boolean;
}

bool isInteger(const LEAF_VALUE& value)
{
    return value.type == AMI_VALUE_TYPE::Integer;
}

// Integers count as numbers too, so a Range may mix 1 and 0.5.
bool isNumeric(const LEAF_VALUE& value)
{
    return isInteger(value) || value.type == AMI_VALUE_TYPE::Real;
}

/// A parameter that allows a Format needs one; one that does not needs a Default.
struct ReservedParameter {
    const char* name;
    WordSet usages;
    WordSet types;
    WordSet formats;
    // Judges the first value of a Default. It applies to parameters with a Format as well: they
    // need no Default, but one that is given must suit.
    bool (*suitsDefault)(const LEAF_VALUE&);
    bool mandatory = false;
};

constexpr ReservedParameter kReservedParameters[] = {
    {"Init_Returns_Impulse", kInfo, kBoolean, kNoFormat, isAnything, true},
    {"GetWave_Exists", kInfo, kBoolean, kNoFormat, isAnything, true},
    {"Use_Init_Output", kInfo, kBoolean, kNoFormat, isBoolean},
    {"Max_Init_Aggressors", kInfo, kInteger, kNoFormat, isInteger},
    {"Ignore_Bits", kOutOrInfo, kInteger, kNoFormat, isInteger},
    {"Tx_Jitter", kOutOrInfo, kFloatOrUi, kDistribution, isNumeric},
    {"Rx_Clock_PDF", kOutOrInfo, kFloatOrUi, kDistribution, isNumeric},
    {"Tx_DCD", kOutOrInfo, kFloatOrUi, kMagnitude, isNumeric},
    {"Rx_Receiver_Sensitivity", kOutOrInfo, kFloat, kMagnitude, isNumeric},
};

/// How many numbers follow the word of a Format. A List and a Table have no fixed count.
struct NumberCount {
    Word format;
    int count;
};

constexpr NumberCount kNumberCounts[] = {
    {Word::Value, 1}, {Word::Range, 3},    {Word::Corner, 3},    {Word::Increment, 4},
    {Word::Steps, 4}, {Word::Gaussian, 2}, {Word::DualDirac, 3}, {Word::DjRj, 3},
};

// ---- Leaves

bool hasValues(const LEAF_STRUCT& leaf, const char* parameter)
{
    if (leaf.values.count == 0)
        error(msg::algmod::LeafWithoutValues, leaf.name.get(), parameter);
    return leaf.values.count != 0;
}

/// Reports the first value of a leaf unless it is `legal`.
bool judgeFirstValue(const LEAF_STRUCT& leaf, bool legal, const char* parameter)
{
    if (!legal)
        error(msg::algmod::IllegalValue, leaf.name.get(), leaf.values[0].text.get(), parameter);
    return legal;
}

bool checkWord(const LEAF_STRUCT& leaf, WordSet allowed, const char* parameter)
{
    return judgeFirstValue(leaf, allowed.has(leaf.values[0].stringType), parameter);
}

// The word itself is the first value, hence the + 1: a Range with its 3 numbers has 4 values. The
// count is compared first, so the iterator past the word is formed only when there is one.
bool isWordFollowedBy(const LEAF_STRUCT& leaf, int count, bool (*suits)(const LEAF_VALUE&))
{
    return leaf.values.count == count + 1 &&
           std::all_of(leaf.values.begin() + 1, leaf.values.end(), suits);
}

bool checkFormat(const LEAF_STRUCT& leaf, WordSet allowed, const char* parameter)
{
    // How many numbers to expect depends on the word, so a word that is not allowed ends the
    // check.
    if (!checkWord(leaf, allowed, parameter))
        return false;
    const Word format = leaf.values[0].stringType;
    // Points past the table for a List or a Table, so it may be read only when isFixed holds.
    const auto* fixed = std::ranges::find(kNumberCounts, format, &NumberCount::format);
    const bool isFixed = fixed != std::end(kNumberCounts);
    // "Range 0.1 0.2" has 3 values where 4 are needed, and is reported as lacking 3 numbers. A
    // List needs at least one value of any kind after its word, while a Table may stand alone.
    const bool complete = isFixed ? isWordFollowedBy(leaf, fixed->count, isNumeric)
                                  : format == Word::Table || leaf.values.count > 1;
    if (!complete)
        error(msg::algmod::NumbersExpected, leaf.values[0].text.get(), parameter,
              isFixed ? fixed->count : 1);
    return complete;
}

int checkSingleValue(const LEAF_STRUCT* leaf, const char* parameter,
                     bool (*suits)(const LEAF_VALUE&), Message<"%s %s %d"> expected)
{
    // Exactly two values pass: the leading word and one that suits.
    require(leaf && parameter);
    if (isWordFollowedBy(*leaf, 1, suits))
        return 1;
    error(expected, "Value", parameter, 1);
    return 0;
}

// ---- Parameters of the model's own

void s_checkGeneralLeaf(const LEAF_STRUCT& leaf, const char* parameter)
{
    if (!hasValues(leaf, parameter))
        return;
    // Leaves of other kinds, such as Default and Description, need only have a value here.
    if (leaf.kind == AMI_LEAF_KIND::Usage)
        checkWord(leaf, kAnyUsage, parameter);
    else if (leaf.kind == AMI_LEAF_KIND::Type)
        checkWord(leaf, kAnyType, parameter);
    else if (leaf.kind == AMI_LEAF_KIND::Format)
        checkFormat(leaf, kAnyFormat, parameter);
}

void s_checkGeneralBranch(const BRANCH_STRUCT& top)
{
    // The file decides how deep this goes.
    struct Visit {
        const BRANCH_STRUCT* branch;
        int nextChild = 0;
    };
    // The walk goes depth first on a stack of its own, so deep nesting costs heap memory and not
    // call depth. Each Visit remembers where to resume: when the second child is a branch,
    // nextChild is already 2, and the walk continues with the third child once that branch is
    // done.
    std::vector<Visit> path{{&top}};
    while (!path.empty()) {
        // These refer into the last element of the vector, so neither may be used after a
        // push_back or pop_back.
        auto& [branch, nextChild] = path.back();
        if (nextChild == branch->children.count) {
            path.pop_back();
            continue;
        }
        // Advanced before the child is visited, since push_back may move the Visit that nextChild
        // belongs to.
        const TREE_ENTRY& child = branch->children[nextChild++];
        if (const LEAF_STRUCT* leaf = child.leaf())
            s_checkGeneralLeaf(*leaf, branch->name.get());
        else
            path.push_back({child.branch()});
    }
}

// ---- Reserved parameters

/// The leaves that a reserved parameter was found to have.
struct Given {
    bool usage, type, format, defaultValue, description;
};

void checkReservedLeaf(const LEAF_STRUCT& leaf, const ReservedParameter& rule, Given& given)
{
    switch (leaf.kind) {
    case AMI_LEAF_KIND::Usage:
        // Set even when the word is wrong, so a bad Usage draws one message and is not reported as
        // missing too. Type works the same way.
        given.usage = true;
        checkWord(leaf, rule.usages, rule.name);
        break;
    case AMI_LEAF_KIND::Type:
        given.type = true;
        checkWord(leaf, rule.types, rule.name);
        break;
    case AMI_LEAF_KIND::Format:
        // Only a Format that passes counts as given, so a bad one is also reported as missing
        // unless another one passes; the |= keeps an earlier success. Where no Format is allowed,
        // its presence alone is noted.
        given.format |= rule.formats.empty() || checkFormat(leaf, rule.formats, rule.name);
        break;
    case AMI_LEAF_KIND::Default:
        // As with Format, a Default that does not suit does not count as given.
        given.defaultValue |= judgeFirstValue(leaf, rule.suitsDefault(leaf.values[0]), rule.name);
        break;
    case AMI_LEAF_KIND::Description:
        given.description = true;
        break;
    default:
        error(msg::algmod::UnknownParameter, leaf.name.get(), rule.name);
    }
}

void checkReservedParameter(const BRANCH_STRUCT& parameter, const ReservedParameter& rule)
{
    Given given{};
    for (const TREE_ENTRY& child : parameter.children) {
        // A branch inside a reserved parameter is reported by name and its contents are not
        // examined.
        if (const BRANCH_STRUCT* branch = child.branch())
            error(msg::algmod::BranchInPlaceOfLeaf, branch->name.get(), rule.name);
        else if (hasValues(*child.leaf(), rule.name))
            checkReservedLeaf(*child.leaf(), rule, given);
    }

    const auto demand = [&rule](bool isGiven, const char* leaf) {
        if (!isGiven)
            error(msg::algmod::LeafMissing, leaf, rule.name);
    };
    demand(given.usage, "Usage");
    demand(given.type, "Type");
    // Max_Init_Aggressors allows no Format: given one in place of a Default, it draws two
    // messages, for the unexpected Format and for the missing Default. Tx_DCD needs a Format, and
    // its Default may be left out.
    if (rule.formats.empty()) {
        if (given.format)
            error(msg::algmod::UnexpectedLeaf, "Format", rule.name);
        demand(given.defaultValue, "Default");
    } else {
        demand(given.format, "Format");
    }
    demand(given.description, "Description");
}

void checkReservedParameters(const BRANCH_STRUCT& reserved)
{
    const char* const parent = reserved.name.get();
    // One flag for each row of kReservedParameters, at the same index.
    bool met[std::size(kReservedParameters)] = {};
    for (const TREE_ENTRY& child : reserved.children) {
        const BRANCH_STRUCT* branch = child.branch();
        if (!branch) {
            error(msg::algmod::LeafInPlaceOfBranch, child.leaf()->name.get(), parent);
            s_checkGeneralLeaf(*child.leaf(), parent);
        } else if (const auto* rule = findRow(kReservedParameters, branch->name.get())) {
            // The rule points into the table, so its distance from the start is the row: 2 for
            // Use_Init_Output.
            met[rule - kReservedParameters] = true;
            checkReservedParameter(*branch, *rule);
        } else {
            error(msg::algmod::UnknownParameter, branch->name.get(), parent);
            // An unknown parameter is still searched by the general rules, so mistakes inside it
            // are reported in the same run.
            s_checkGeneralBranch(*branch);
        }
    }
    // The rule has to be a reference, since its address gives the index into met; a copy would lie
    // outside the table.
    for (const ReservedParameter& rule : kReservedParameters)
        if (rule.mandatory && !met[&rule - kReservedParameters])
            error(msg::algmod::ParameterMissing, rule.name);
}

} // namespace

// Passes a word followed by one number, be it 5 or 0.5; s_checkIntegerValue refuses the 0.5.
int s_checkNumericValue(const LEAF_STRUCT* leaf, const char* parameter)
{
    return checkSingleValue(leaf, parameter, isNumeric, msg::algmod::NumbersExpected);
}

int s_checkIntegerValue(const LEAF_STRUCT* leaf, const char* parameter)
{
    return checkSingleValue(leaf, parameter, isInteger, msg::algmod::IntegersExpected);
}

void ibis::checkAmiRules(const _tagTree& tree)
{
    // An empty tree, or one that starts with a leaf, has no root branch and gets the same message
    // as a root without Reserved_Parameters.
    const BRANCH_STRUCT* root = tree.entries.count > 0 ? tree.entries[0].branch() : nullptr;
    if (!root)
        return error(msg::algmod::NoReservedParameters);

    bool reservedFound = false;
    for (const TREE_ENTRY& child : root->children) {
        const BRANCH_STRUCT* branch = child.branch();
        if (!branch) {
            // A leaf directly under the root is allowed, and is judged by the general rules under
            // the root's name.
            s_checkGeneralLeaf(*child.leaf(), root->name.get());
        } else if (sameText(branch->name.get(), "Reserved_Parameters")) {
            reservedFound = true;
            checkReservedParameters(*branch);
        } else if (sameText(branch->name.get(), "Model_Specific")) {
            s_checkGeneralBranch(*branch);
        } else {
            error(msg::algmod::UnknownBranch, branch->name.get());
        }
    }
    // Only this branch is required; a file without Model_Specific draws no message.
    if (!reservedFound)
        error(msg::algmod::NoReservedParameters);
}
