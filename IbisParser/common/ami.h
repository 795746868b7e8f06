// The parenthesised tree syntax of IBIS-AMI parameter strings and files.
// The parser keeps no state between calls and prints nothing: its callers decide what to report.
#pragma once

#include "IbisParser/common/memory.h"

#include <cstddef>
#include <memory>

enum class AMI_VALUE_TYPE : int {
    Empty = -1,
    String = 0,
    Integer = 1,
    Boolean = 2, ///< exactly "True" or "False"
    Real = 3,
};

/// The IBIS-AMI word that a value of type String equals exactly.
enum class AMI_STRING_TYPE : int {
    None = -1,
    In,
    Out,
    Info,
    InOut,
    Float,
    Integer,
    String,
    Boolean,
    Tap,
    UI,
    Value,
    Range,
    List,
    Corner,
    Increment,
    Steps,
    Table,
    Gaussian,
    DualDirac,
    DjRj,
};

/// The IBIS-AMI word that the name of a leaf equals exactly.
enum class AMI_LEAF_KIND : int { Other = 0, Usage, Type, Format, Default, Description, Labels };

enum class AMI_NODE_KIND : int { Branch = 0, Leaf = 1 };

enum AMI_PARSE_RESULT : int {
    AMI_PARSED = 0,
    AMI_UNBALANCED = 1,        ///< the parentheses outside quotes do not pair up
    AMI_NO_PARENTHESIS = 2,    ///< the text does not begin with one
    AMI_NO_ROOT = 3,           ///< the outermost node is not a branch, or an argument is null
    AMI_OUT_OF_MEMORY = 4,     ///< the allocation has reported it
    AMI_SECOND_ROOT = 5,       ///< a node follows the outermost one
    AMI_EMPTY_NODE = 6,        ///< "()" or "(name)"
    AMI_TOO_MANY_NODES = 7,    ///< a quote in a name hid a node from the balance check
    AMI_EMPTY_NODE_MIDWAY = 8, ///< "(name )" with another node after it
};

inline namespace ibis {

/// An owned array with its length, which is fixed when it is allocated.
template <class T>
struct FixedArray {
    T* items = nullptr;
    int count = 0;

    FixedArray() = default;
    FixedArray(const FixedArray&) = delete;
    FixedArray& operator=(const FixedArray&) = delete;

    ~FixedArray()
    {
        std::destroy_n(items, count);
        if (items)
            CMN_free(items);
    }

    /// Gives an empty array `length` empty items. False when memory ran out.
    [[nodiscard]] bool allocate(int length)
    {
        void* block = nullptr;
        if (length > 0 && !CMN_malloc(&block, sizeof(T) * length))
            return false;
        items = static_cast<T*>(block);
        count = length;
        std::uninitialized_value_construct_n(items, count);
        return true;
    }

    T& operator[](int index) const { return items[index]; }
    T* begin() const { return items; }
    T* end() const { return items + count; }
};

} // namespace ibis

struct _tagBranchStruct;
struct _tagLeafStruct;
using BRANCH_STRUCT = _tagBranchStruct;
using LEAF_STRUCT = _tagLeafStruct;

/// A slot of the tree. It only refers to its node, which the tree owns.
struct TREE_ENTRY {
    AMI_NODE_KIND kind = AMI_NODE_KIND::Branch;
    int depth = 0; ///< 1 for the outermost node
    void* node = nullptr;

    /// The node, or null when the slot is empty or of the other kind.
    BRANCH_STRUCT* branch() const
    {
        return kind == AMI_NODE_KIND::Branch ? static_cast<BRANCH_STRUCT*>(node) : nullptr;
    }
    LEAF_STRUCT* leaf() const
    {
        return kind == AMI_NODE_KIND::Leaf ? static_cast<LEAF_STRUCT*>(node) : nullptr;
    }
};

struct LEAF_VALUE {
    Owned<char> text; ///< without its quotes
    AMI_VALUE_TYPE type = AMI_VALUE_TYPE::Empty;
    AMI_STRING_TYPE stringType = AMI_STRING_TYPE::None;
};

struct _tagBranchStruct {
    Owned<char> name;
    FixedArray<TREE_ENTRY> children; ///< copies of their slots, in text order; may be none
};

struct _tagLeafStruct {
    Owned<char> name;
    FixedArray<LEAF_VALUE> values; ///< at least one
    AMI_LEAF_KIND kind = AMI_LEAF_KIND::Other;
};

struct _tagTree {
    /// One slot for each opening parenthesis outside quotes. The nodes fill them in text order,
    /// the outermost branch first; slots left over at the end stay empty.
    FixedArray<TREE_ENTRY> entries;

    ~_tagTree();
};
using PTREE = _tagTree*;

/// Parses the text into a new tree for the caller to free. Any other result than AMI_PARSED stores
/// nothing. A leaf with a parenthesis among its values, outside quotes, is left out of the tree.
AMI_PARSE_RESULT GetParsedTree(const char* text, PTREE* tree);

/// Frees the tree and nulls the pointer. Either may be null.
void FreeParsedTree(PTREE* tree);

/// 1 when the parentheses outside quotes are equal in number, else 0. `count`, which may be null,
/// receives the number of pairs, or 0.
int ISValidBuffer(const char* text, int* count);

/// The type of a value; Empty for null.
AMI_VALUE_TYPE GetValueType(const char* text);

/// The first pass of GetParsedTree: fills empty slots, unlinked, from a text that begins with a
/// parenthesis, and lowers `*count` to the number filled. Those nodes are the caller's whatever
/// the result.
AMI_PARSE_RESULT ScanForNodes(const char* text, TREE_ENTRY* entries, int* count);
