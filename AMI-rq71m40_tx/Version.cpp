/*
 * Prints six identification strings to std::cout, one to a line, and returns the stream.
 */
#include "AMI-rq71m40_tx/Version.h"

#include <iostream>

namespace TelvoraCodeGen {
namespace {

// Keyword strings, so that ident(1) finds them in the binary.
constexpr char FileDescription[] =
    "$Id: File Description  Stelvane " RQ71M40_RELEASE " IBIS-AMI Model $";
// The release macro must expand to a string literal, because adjacent literals are joined at
// compile time.
constexpr char FileVersion[] = "$Id: File Version      " RQ71M40_RELEASE " $";
constexpr char ProductName[] = "$Id: Product Name      Stelvane $";
constexpr char ProductVersion[] = "$Id: Product Version   " RQ71M40_RELEASE " $";
constexpr char CompanyName[] = "$Id: Company Name       $";
constexpr char LegalNotice[] = "$Id: Legal Notice       $";

} // namespace

std::ostream& version()
{
    // The array order is the printing order.
    for (const char* line :
         {FileDescription, FileVersion, ProductName, ProductVersion, CompanyName, LegalNotice})
        std::cout << line << '\n' << std::flush;
    return std::cout;
}

} // namespace TelvoraCodeGen
