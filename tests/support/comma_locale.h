// A host that writes one and a half as "1,5", for the length of a scope.
#pragma once

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

/// Switches both the C library and the C++ streams to a decimal comma. Throws when it cannot, so
/// that a test never passes for want of the locale.
class CommaLocale {
public:
    CommaLocale()
    {
#ifdef _WIN32
        std::setlocale(LC_NUMERIC, "German");
#else
        // The build compiles this locale, since few machines have it installed.
        setenv("LOCPATH", LOCALE_DIR, 1);
        std::setlocale(LC_NUMERIC, "de_DE");
        unsetenv("LOCPATH");
#endif
        if (*std::localeconv()->decimal_point != ',')
            throw std::runtime_error("no decimal-comma locale");
        std::locale::global(std::locale(std::locale::classic(), new Comma));
    }

    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    /// Tests run in the classic locale otherwise; this restores it for the C library too.
    ~CommaLocale() { std::locale::global(std::locale::classic()); }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
};
