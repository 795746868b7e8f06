// A name of any length that a record owns.
#pragma once

#include "IbisParser/common/text.h"

#include <string_view>

inline namespace ibis {

/// A heap copy of a text; as small as a plain pointer. Without one it reads as empty.
class HeapText {
public:
    /// False, after a message of the allocator, when memory ran out.
    bool assign(std::string_view text)
    {
        text_.reset(CMN_StrMakeN(text.data(), text.size()));
        return text_ != nullptr;
    }

    explicit operator bool() const { return text_ != nullptr; }
    const char* c_str() const { return text_ ? text_.get() : ""; }
    operator std::string_view() const { return c_str(); }

private:
    Owned<char> text_;
};

} // namespace ibis
