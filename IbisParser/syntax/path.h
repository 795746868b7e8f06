// The electrical path of a package pin or of a board net: a chain of elements, in which a fork
// holds a chain of its own. A file may nest forks without limit, so nothing here recurses.
//
// An element is a record with the plain pointers `next` and `branch`, the second null for all but
// a fork. The path owns all elements that they reach.
#pragma once

#include "IbisParser/common/memory.h"
#include "IbisParser/common/message.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

inline namespace ibis {

/// Frees a chain with all its branches, and needs no memory to do so.
template <class Element>
void destroyPath(Element* first)
{
    while (first) {
        if (Element* inner = first->branch) {
            // Lifts the first element of the branch out, to stand in front of its fork.
            first->branch = std::exchange(inner->next, first);
            first = inner;
        } else {
            destroy(std::exchange(first, first->next));
        }
    }
}

struct DestroyPath {
    template <class Element>
    void operator()(Element* first) const
    {
        destroyPath(first);
    }
};

/// The first element of a path, and the owner of all; null while the path is empty.
template <class Element>
using Path = std::unique_ptr<Element, DestroyPath>;

/// Visits the elements in file order: a fork, then its branch, then what follows the fork.
template <class Element, class Visit>
void forEachElement(const Element* first, Visit visit)
{
    std::vector<const Element*> afterForks;
    for (const Element* element = first; element;) {
        visit(*element);
        if (element->branch && element->next)
            afterForks.push_back(element->next);
        element = element->branch ? element->branch : element->next;
        if (!element && !afterForks.empty()) {
            element = afterForks.back();
            afterForks.pop_back();
        }
    }
}

/// How many elements of a chain and of its branches are `wanted`.
template <class Element, class Predicate>
std::size_t countElements(const Element* first, Predicate wanted)
{
    std::size_t count = 0;
    forEachElement(first, [&](const Element& element) { count += wanted(element) ? 1 : 0; });
    return count;
}

/// The place where a path grows, from one line to the next. It points into the path, so the module
/// that keeps one names it in its PerRead.
template <class Element>
class PathBuilder {
public:
    /// The element that the next one follows; null at the start of a path.
    Element* current() const { return current_; }
    bool hasOpenFork() const { return !openForks_.empty(); }

    /// Leaves no element current: the next one starts a path.
    void restart() { current_ = nullptr; }

    /// Forgets the forks that were never closed, and says whether there were any.
    bool dropOpenForks() { return !std::exchange(openForks_, {}).empty(); }

    /// Puts the element behind the current one, or into the fork that was just opened. With no
    /// current element it starts `path`, in place of what that held.
    void attach(Path<Element>& path, Owned<Element> element)
    {
        Element* added = element.release();
        if (!current_) {
            openForks_.clear();
            path.reset(added);
        } else if (hasOpenFork() && openForks_.back() == current_) {
            current_->branch = added;
        } else {
            current_->next = added;
        }
        current_ = added;
    }

    /// Fork: attaches the element, and what follows goes into its branch.
    void openFork(Path<Element>& path, Owned<Element> fork)
    {
        attach(path, std::move(fork));
        openForks_.push_back(current_);
    }

    /// Endfork: the innermost open fork becomes current, and is returned. Null when none is open.
    Element* closeFork()
    {
        if (!hasOpenFork())
            return nullptr;
        current_ = openForks_.back();
        openForks_.pop_back();
        return current_;
    }

private:
    Element* current_ = nullptr;
    std::vector<Element*> openForks_;
};

struct PathNameMessages {
    Message<"%s"> equalsSign;
    Message<"%s"> slash;
    Message<"%s"> pathWord; ///< Len, Fork, Endfork, C, R or L
};

/// Warns of a name on a path line that looks like a piece of a section or a fork gone astray.
void checkPathName(std::string_view name, const PathNameMessages& messages);

} // namespace ibis
