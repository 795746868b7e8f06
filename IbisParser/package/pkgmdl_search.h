// The search for a package model that a component names and its file does not define, in the
// package files beside it.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Reads into the current record each package file of the remembered folder that defines a package
/// model whose name begins with `name`, unless the record holds that file already. 1 when there is
/// such a file: the caller then looks for the exact name. Reading a file sets geFileVersion.
int PKGMDL_FindPkgFile(const char* name);

inline namespace ibis {

/// PKGMDL_FindPkgFile for many names, which lists the folder and scans each file only once.
class PackageSearch {
public:
    bool find(std::string_view name);

private:
    using Candidate = std::size_t; ///< an index into files_

    void listFolder();
    bool scan(Candidate candidate, std::string_view name);

    bool listed_ = false;
    std::vector<std::string> files_;
    std::set<Candidate> unscanned_;
    std::multimap<std::string, Candidate, std::less<>> definitions_;
};

/// Tells the current record that it holds the package file which has just been opened.
void notePackageFileRead();

} // namespace ibis
