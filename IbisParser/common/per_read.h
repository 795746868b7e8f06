// Module state that lasts for one read: open sections, current keywords, pointers into records.
#pragma once

#include <tuple>
#include <type_traits>

inline namespace ibis {

/// Puts every variable that a PerRead names back to its start. It runs when a read begins and
/// before records are freed, so a section that a file never closed does not outlive the file.
void forgetOpenSections();

class PerReadLink {
public:
    PerReadLink(const PerReadLink&) = delete;
    PerReadLink& operator=(const PerReadLink&) = delete;

protected:
    PerReadLink() noexcept;
    ~PerReadLink() = default;

private:
    friend void forgetOpenSections();
    virtual void forget() const = 0;

    const PerReadLink* next_;
};

/// Declared beside a module's variables: `const PerRead perRead{gpCmpnt, eCurrentKeyword};`.
/// A number, an enumeration or a pointer goes back to its initial value, all else to `T{}`.
template <class... T>
class PerRead final : PerReadLink {
public:
    explicit PerRead(T&... variables) noexcept : variables_(Variable<T>(variables)...) {}

private:
    template <class V>
    struct Scalar {
        explicit Scalar(V& v) : variable(&v), start(v) {}
        void forget() const { *variable = start; }
        V* variable;
        V start;
    };

    template <class V>
    struct Object {
        explicit Object(V& v) : variable(&v) {}
        void forget() const { *variable = V{}; }
        V* variable;
    };

    template <class V>
    using Variable = std::conditional_t<std::is_scalar_v<V>, Scalar<V>, Object<V>>;

    void forget() const override
    {
        std::apply([](const auto&... variable) { (variable.forget(), ...); }, variables_);
    }

    std::tuple<Variable<T>...> variables_;
};

} // namespace ibis
