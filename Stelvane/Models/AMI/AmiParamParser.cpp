/*
 * Answers typed lookups in a tree parsed once from an AMI parameter string. Every GetValue ends in
 * FindLeafWithName, which matches a dotted key such as "a.b" against the names of nested branches
 * and a leaf. When the string did not parse, or the key or the value's type does not match,
 * GetValue returns false and leaves the caller's variable alone.
 */
#include "Stelvane/Models/AMI/AmiParamParser.h"

#include "IbisParser/common/number.h"
#include "IbisParser/common/text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace Telvora::AMI {
namespace {

/// A path that the key begins with is held as its length, so that no path is ever built. This
/// gives the path with one more name, or none when the key does not go that way.
std::optional<std::size_t> follow(std::string_view key, std::size_t path, std::string_view name)
{
    if (path > 0) {
        if (!key.substr(path).starts_with('.'))
            return std::nullopt;
        ++path;
    }
    // With key "a.b" and path 1, the name "b" gives 3. A name that stops mid-word, as "a" does in
    // "ab", still passes here; the next step then fails for want of a dot, or the length differs
    // from the key's.
    if (!key.substr(path).starts_with(name))
        return std::nullopt;
    return path + name.size();
}

} // namespace

ParamParser::ParamParser(const char* pcParameters)
{
    const AMI_PARSE_RESULT result = GetParsedTree(pcParameters, &m_pOutTree);
    if (result == AMI_OUT_OF_MEMORY)
        throw std::bad_alloc();
    m_bIsValid = result == AMI_PARSED;
}

ParamParser::~ParamParser()
{
    FreeParsedTree(&m_pOutTree);
}

bool ParamParser::GetValue(double& dValue, const char* pcKey) const
{
    const char* text = FirstValue(pcKey, AMI_VALUE_TYPE::Integer);
    if (!text)
        text = FirstValue(pcKey, AMI_VALUE_TYPE::Real);
    if (!text)
        return false;
    readDouble(text, dValue);
    return true;
}

bool ParamParser::GetValue(int& iValue, const char* pcKey) const
{
    using Limits = std::numeric_limits<int>;
    double value = 0;
    if (!GetValue(value, pcKey))
        return false;
    // Drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The range test comes
    // before the cast, since converting a value that an int cannot hold is undefined.
    value = std::trunc(value);
    if (std::isnan(value) || value < Limits::min() || value > Limits::max())
        return false;
    iValue = static_cast<int>(value);
    return true;
}

bool ParamParser::GetValue(bool& bValue, const char* pcKey) const
{
    const char* const text = FirstValue(pcKey, AMI_VALUE_TYPE::Boolean);
    if (!text)
        return false;
    // Any other text reads as false and still counts as found.
    bValue = sameIgnoringCase(text, "true");
    return true;
}

bool ParamParser::GetValue(char*& pcValue, const char* pcKey) const
{
    const char* const text = FirstValue(pcKey, AMI_VALUE_TYPE::String);
    if (!text)
        return false;
    // Copying first leaves the caller's string intact if memory runs out. The old pointer goes to
    // free, so it must be null or come from malloc; the new copy belongs to the caller.
    char* const copy = CMN_StrMake(text);
    if (!copy)
        throw std::bad_alloc();
    std::free(pcValue);
    pcValue = copy;
    return true;
}

const char* ParamParser::FirstValue(const char* pcKey, AMI_VALUE_TYPE type) const
{
    const _tagLeafStruct* const leaf = GetLeaf(pcKey);
    return leaf && leaf->values[0].type == type ? leaf->values[0].text.get() : nullptr;
}

_tagLeafStruct* ParamParser::GetLeaf(const char* pcKey) const
{
    return m_bIsValid ? FindLeafWithName(m_pOutTree->entries[0].branch(), pcKey, "") : nullptr;
}

_tagLeafStruct* ParamParser::FindLeafWithName(const _tagBranchStruct* pBranch, const char* pcKey,
                                              const char* pcPrefix)
{
    const std::string_view key = pcKey;
    const std::string_view prefix = pcPrefix;
    if (!key.starts_with(prefix))
        return nullptr;

    // An explicit stack: branches without a name add nothing to the path, so the key does not
    // bound the depth of the search.
    struct OpenBranch {
        const TREE_ENTRY* next;
        const TREE_ENTRY* end;
        std::size_t path;
    };
    std::vector<OpenBranch> open;
    const auto enter = [&](const _tagBranchStruct* branch, std::size_t parentPath) {
        if (const auto path = branch ? follow(key, parentPath, branch->name.get()) : std::nullopt)
            open.push_back({branch->children.begin(), branch->children.end(), *path});
    };

    enter(pBranch, prefix.size());
    while (!open.empty()) {
        OpenBranch& parent = open.back();
        if (parent.next == parent.end) {
            open.pop_back();
            continue;
        }
        const TREE_ENTRY& child = *parent.next++;
        _tagLeafStruct* const leaf = child.leaf();
        if (leaf && follow(key, parent.path, leaf->name.get()) == key.size())
            return leaf;
        // This may reallocate the stack and leave `parent` dangling, so `next` was advanced
        // earlier and the path is passed by value.
        enter(child.branch(), parent.path);
    }
    return nullptr;
}

bool ParamParser::IsParamLeafBranch(const _tagBranchStruct* pBranch)
{
    // Judges by the first child alone.
    return pBranch && pBranch->children.count > 0 &&
           pBranch->children[0].kind == AMI_NODE_KIND::Leaf;
}

} // namespace Telvora::AMI
