// The linked lists that records hang in. A record has a field `next`; a list owns its records.
#pragma once

#include "IbisParser/common/memory.h"
#include "IbisParser/common/name_table.h"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

inline namespace ibis {

/// The records from one on, along their links, as a range.
template <class T>
class Chain {
public:
    class Iterator {
    public:
        using value_type = std::remove_const_t<T>;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        Iterator() = default;
        explicit Iterator(T* record) : record_(record) {}

        T& operator*() const { return *record_; }
        T* operator->() const { return record_; }
        Iterator& operator++() { return *this = Iterator(record_->next); }
        Iterator operator++(int) { return std::exchange(*this, Iterator(record_->next)); }
        bool operator==(const Iterator&) const = default;

    private:
        T* record_ = nullptr;
    };

    explicit Chain(T* first) : first_(first) {}
    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return {}; }

private:
    T* first_;
};

template <class T>
Chain<T> each(T* first)
{
    return Chain<T>(first);
}

/// The first record whose field `name` is exactly `name`, or null. For a single question: a
/// check that asks in a loop uses an index.
template <class T>
T* findByName(T* first, std::string_view name)
{
    for (T& record : each(first))
        if (record.name == name)
            return &record;
    return nullptr;
}

/// Moves `*record` to the end of its chain. False for null.
template <class T>
bool moveToLast(T** record)
{
    while (*record && (*record)->next)
        *record = (*record)->next;
    return *record != nullptr;
}

/// Frees a chain in a loop, so that its length is no matter for the stack.
template <class T>
void destroyChain(T* first)
{
    while (first)
        destroy(std::exchange(first, first->next));
}

/// A list that knows its end and its length, so that appending does not walk it.
template <class T>
class List {
public:
    List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List() { destroyChain(head_); }

    T* head() const { return head_; }
    T* tail() const { return tail_; }
    std::size_t size() const { return size_; }
    bool empty() const { return head_ == nullptr; }
    auto begin() const { return each(head_).begin(); }
    auto end() const { return each(head_).end(); }

    T& append(Owned<T> record)
    {
        (tail_ ? tail_->next : head_) = record.get();
        tail_ = record.release();
        ++size_;
        return *tail_;
    }

    T& prepend(Owned<T> record)
    {
        record->next = head_;
        head_ = record.release();
        if (size_++ == 0)
            tail_ = head_;
        return *head_;
    }

    /// Empties the list, and leaves its records to the caller.
    T* release()
    {
        tail_ = nullptr;
        size_ = 0;
        return std::exchange(head_, nullptr);
    }

    void clear() { destroyChain(release()); }

private:
    T* head_ = nullptr;
    T* tail_ = nullptr;
    std::size_t size_ = 0;
};

/// Records by a name of theirs, compared exactly. The names are borrowed, not copied.
template <class T>
class NameIndex {
public:
    NameIndex() = default;

    /// Indexes a chain by one of its text fields: `NameIndex byPin(rows, &DIFPIN::pin)`.
    template <class Field>
    NameIndex(T* first, Field field)
    {
        names_.reserve(std::ranges::distance(each(first)));
        for (T& record : each(first))
            add(record.*field, record);
    }

    /// Returns how many records had the name before. `find` answers with the one that was added
    /// first, unless a later one is added `inFront`.
    int add(std::string_view name, T& record, bool inFront = false)
    {
        Namesakes& namesakes = names_[name];
        if (!namesakes.first || inFront)
            namesakes.first = &record;
        return namesakes.count++;
    }

    T* find(std::string_view name) const { return names_.lookUp(name).first; }
    int count(std::string_view name) const { return names_.lookUp(name).count; }
    bool empty() const { return names_.empty(); }
    void clear() { names_ = {}; }

private:
    struct Namesakes {
        T* first = nullptr;
        int count = 0;
    };

    NameTable<Namesakes> names_;
};

/// A list that also finds its records by their field `name`.
template <class T>
class NamedList : public List<T> {
public:
    /// Makes the newest record findable, once its name is final. Returns how many records had
    /// that name before.
    int enroll(T& record) { return index_.add(record.name, record, &record == this->head()); }

    /// The first record of that name in list order, or null.
    T* find(std::string_view name) const { return index_.find(name); }
    int count(std::string_view name) const { return index_.count(name); }
    bool anyEnrolled() const { return !index_.empty(); }

    void clear()
    {
        index_.clear();
        List<T>::clear();
    }

private:
    using List<T>::release;

    NameIndex<T> index_;
};

/// Calls `report(record)` once for every later record of the same name, in list order.
template <class T, class Report>
void forEachNamesakePair(T* first, Report report)
{
    const NameIndex<T> all(first, &T::name);
    NameIndex<T> passed;
    for (T& record : each(first)) {
        const int later = all.count(record.name) - passed.add(record.name, record) - 1;
        for (int pair = 0; pair < later; ++pair)
            report(record);
    }
}

} // namespace ibis
