// Process-wide state that is changed for a while.
#pragma once

inline namespace ibis {

/// Gives a variable its present value back when the scope ends, however it ends.
template <class T>
class Restore {
public:
    explicit Restore(T& variable) : variable_(variable), value_(variable) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    ~Restore() { variable_ = value_; }

private:
    T& variable_;
    T value_;
};

} // namespace ibis
