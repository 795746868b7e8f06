#include "IbisParser/package/pkgmdl_search.h"

#include "IbisParser/common/file.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"
#include "IbisParser/syntax/ibis_record.h"

namespace {

/// What follows [Define Package Model] on a line, its comment included; null for any other line.
const char* definedOn(const char* line)
{
    constexpr std::string_view kKeyword = "[DEFINE_PACKAGE_MODEL]";
    const auto folded = [](char c) { return c == ' ' ? '_' : toUpper(c); };
    const std::string_view start = std::string_view(line).substr(0, kKeyword.size());
    return std::ranges::equal(start, kKeyword, {}, folded) ? skipBlanks(line + kKeyword.size())
                                                           : nullptr;
}

/// How a record remembers a file of the remembered folder.
std::string identityOf(const char* file)
{
    std::string path = pathBesideFile(file);
    if (!kFileNamesHaveCase)
        CMN_ConvertToLower(path.data());
    return path;
}

/// A second reading would make a duplicate of every package model in the file.
void readOnce(const char* file)
{
    if (!gpIbis || !gpIbis->packageFiles.contains(identityOf(file)))
        PARSE(file, FILE_TYPE_PKG);
}

} // namespace

void ibis::notePackageFileRead()
{
    if (gpIbis)
        gpIbis->packageFiles.insert(identityOf(gsFileName));
}

void PackageSearch::listFolder()
{
    files_ = filesIn(gsFilePath_ibs, ".pkg");
    for (Candidate candidate = 0; candidate < files_.size(); ++candidate)
        unscanned_.insert(unscanned_.end(), candidate);
    listed_ = true;
}

/// Takes down all that a file defines. True when one of its names begins with `name`.
bool PackageSearch::scan(Candidate candidate, std::string_view name)
{
    const File file = openFile(files_[candidate].c_str(), FILE_TYPE_PKG);
    if (!file)
        return false;
    unscanned_.erase(candidate);

    bool matches = false;
    LineScanner scanner(file.get());
    while (const char* line = scanner.next())
        if (const char* defined = definedOn(line))
            matches |= definitions_.emplace(defined, candidate)->first.starts_with(name);
    return matches;
}

bool PackageSearch::find(std::string_view name)
{
    if (!listed_)
        listFolder();

    // The names with a common beginning stand together in the sorted map.
    std::set<Candidate> due = unscanned_;
    for (auto definition = definitions_.lower_bound(name);
         definition != definitions_.end() && definition->first.starts_with(name); ++definition)
        due.insert(definition->second);

    bool found = false;
    for (const Candidate candidate : due) {
        if (unscanned_.contains(candidate) && !scan(candidate, name))
            continue;
        readOnce(files_[candidate].c_str());
        found = true;
    }
    return found;
}

int PKGMDL_FindPkgFile(const char* name)
{
    require(name);
    return PackageSearch().find(name);
}
