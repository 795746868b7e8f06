/*
 * Reads the Executable lines of a model's section and later checks the files that they name.
 * ALGMOD_New opens the section, ALGMOD_ReceiveLine adds the entries, and ALGMOD_Fini compares them
 * with one another. ALGMOD_Test then goes over all models and has PARSE gather the text of each
 * parameter file in gsBuffer, from which s_AmiTest builds the tree that is checked and kept in the
 * entry.
 */
#include "IbisParser/model/algmod.h"

#include "IbisParser/common/file.h"
#include "IbisParser/common/guard.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/ami_rules.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>
#include <string>
#include <unordered_map>

namespace {

std::uint64_t gAlgmodBeginLine = 0;
const PerRead perRead{gAlgmodBeginLine};

constexpr const char* kLabel = "Algorithmic Model";

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::algmod::NoMemory,
    .noBracket = msg::algmod::ShouldNotBeHere,
    .cannotSplit = msg::algmod::CannotSplitKeyword,
    .itemCount = msg::algmod::WrongItemCount,
};

// ---- The section

void storeName(char (&field)[kMaxFileName + 1], const char* name, Message<"%s"> tooLong)
{
    // A name that is too long is reported and still stored, cut to the size of the field.
    if (std::strlen(name) > kMaxFileName)
        lineError(tooLong, name);
    copyText(field, name);
}

/// Platform_Compiler_Bits, split at its underscores.
bool hasThreeParts(const Words& parts)
{
    // The underscores count as parts: "Linux_gcc12_64" gives "Linux", "_", "gcc12", "_" and "64".
    // "Linux_gcc_12_64" gives seven and is refused. The last part is left to readExecutable, which
    // reports one that is no number.
    return parts.size() == 5 && !parts.is(0, "_") && parts.is(1, "_") && !parts.is(2, "_") &&
           parts.is(3, "_");
}

void readExecutable(const Words& items, ALGMOD_LIST& entries)
{
    const Words parts(items[1], '_');
    if (!hasThreeParts(parts))
        return lineError(msg::algmod::BadPlatformItem);
    Owned<ALGMOD> entry = create<ALGMOD>();
    if (!entry)
        return bug(msg::algmod::NoMemory, here());

    storeName(entry->platform, parts[0], msg::algmod::PlatformTooLong);
    storeName(entry->compiler, parts[2], msg::algmod::CompilerTooLong);
    // When this fails, bits keeps its -1, which ALGMOD_Fini reports again as a wrong word size.
    if (std::uint32_t bits = 0; CMN_StrToUI(parts[4], &bits) == NUMBER_READ)
        entry->bits = static_cast<int>(bits);
    else
        lineError(msg::algmod::UnreadableBits, items[1]);
    storeName(entry->executable, items[2], msg::algmod::FileNameTooLong);
    storeName(entry->parameterFile, items[3], msg::algmod::FileNameTooLong);
    entries.prepend(std::move(entry));
}

/// The same for two entries between which a simulator could not choose.
std::string targetOf(const ALGMOD& entry)
{
    std::string target =
        std::string(entry.platform) + '_' + entry.compiler + '_' + std::to_string(entry.bits);
    // Makes "Linux_GCC12_64" and "linux_gcc12_64" the same target.
    CMN_ConvertToLower(target.data());
    return target;
}

// ---- Its files

bool s_checkFileExists(const char* name)
{
    // The test is an attempt to open the file, so one that exists but cannot be read counts as
    // missing.
    return File(CMN_fopen(pathBesideFile(name).c_str(), "r")) != nullptr;
}

/// Reads the file where s_checkFileExists found it. A name with a folder of its own does not move
/// the folder in which the other files of the IBIS file are looked for.
bool gatherParameterFile(const char* name)
{
    // "model.ami" is its own basename and goes to PARSE as it stands, while "ami/model.ami" is
    // first made a path beside the IBIS file.
    const std::string path = CMN_getBasename(name) == name ? name : pathBesideFile(name);
    char folder[kMaxPath + 1];
    CMN_GetIbsPath(folder);
    const bool read = PARSE(path.c_str(), FILE_TYPE_AMI) != 0;
    // Restored even when the read failed, because checkFiles goes on to further entries that rely
    // on this folder.
    copyText(gsFilePath_ibs, folder);
    return read;
}

void reportSyntax(AMI_PARSE_RESULT result)
{
    switch (result) {
    case AMI_UNBALANCED:
        return error(msg::algmod::Unbalanced);
    case AMI_NO_PARENTHESIS:
        return error(msg::algmod::NoParenthesis);
    case AMI_NO_ROOT:
    case AMI_EMPTY_NODE:
        return error(msg::algmod::TooFewNodes);
    case AMI_EMPTY_NODE_MIDWAY:
        return error(msg::algmod::ListTooShort);
    default:
        return bug(msg::algmod::ParserFailed);
    }
}

/// Uses up the gathered text. Null when there is none, or when it does not parse.
Owned<_tagTree> s_AmiTest()
{
    // Taking the pointer out of gsBuffer frees the text on every way out and keeps a second call
    // from parsing it again.
    const Owned<char> text(std::exchange(gsBuffer, nullptr));
    if (!text)
        return nullptr;
    PTREE parsed = nullptr;
    const AMI_PARSE_RESULT result = GetParsedTree(text.get(), &parsed);
    Owned<_tagTree> tree(parsed);
    // The tree decides and not the result code, so a missing tree is reported even under a code
    // that reportSyntax does not list.
    if (tree)
        checkAmiRules(*tree);
    else
        reportSyntax(result);
    return tree;
}

void checkFiles(ALGMOD& entry, const char* model)
{
    if (*entry.executable && !s_checkFileExists(entry.executable))
        error(msg::algmod::CodeFileNotFound, entry.executable, model);

    const char* name = entry.parameterFile;
    if (!*name)
        return;
    // At most one of these messages appears for a parameter file: a name without a dot is not
    // looked for, and a file that is not found is not read.
    if (!std::strchr(name, '.'))
        error(msg::algmod::ExtensionMissing, name, model);
    else if (!s_checkFileExists(name))
        error(msg::algmod::ParameterFileNotFound, name, model);
    else if (gatherParameterFile(name))
        entry.tree = s_AmiTest();
}

} // namespace

int ALGMOD_New(const char* line, Owned<ALGMOD_LIST>* entries)
{
    require(line && entries);
    if (*entries)
        lineError(msg::algmod::AlreadyDefined);
    // Taken now because the reader has moved past the keyword by the time ALGMOD_Fini needs it for
    // its messages.
    gAlgmodBeginLine = PARSE_GetLineNum();
    return openRecord(line, kLabel, kKeywordLine, *entries);
}

void ALGMOD_ReceiveLine(const char* line, ALGMOD_LIST* entries)
{
    require(line && entries);
    const Words items(line);
    // The count is tested before the first word, so a line of the wrong length is reported for its
    // length whatever it begins with.
    if (!items)
        lineBug(msg::algmod::CannotSplit, "Algorithmic Model Sub-Parameter", here());
    else if (items.size() != 4)
        lineError(msg::algmod::WrongItemCount, items.size(), kLabel, 4);
    else if (!items.is(0, "Executable"))
        lineError(msg::algmod::UnknownLine);
    else
        readExecutable(items, *entries);
}

void ALGMOD_Fini(const ALGMOD_LIST* entries)
{
    require(entries);
    // Holds for each target how many of its entries the second loop has not reached yet.
    std::unordered_map<std::string, int> stillToCome;
    for (const ALGMOD& entry : *entries)
        ++stillToCome[targetOf(entry)];

    for (const ALGMOD& entry : *entries) {
        if (entry.bits != 32 && entry.bits != 64)
            error(msg::algmod::WrongBits, entry.platform, entry.compiler, gAlgmodBeginLine);
        // Gives one message for each pair of equal targets. With three alike the count starts at
        // 3, and the entries report 2, 1 and 0 duplicates.
        for (int later = --stillToCome[targetOf(entry)]; later > 0; --later)
            error(msg::algmod::DuplicateExecutable, entry.platform, entry.compiler, entry.bits,
                  gAlgmodBeginLine);
    }
}

void ALGMOD_Free(ALGMOD_LIST* entries)
{
    destroy(entries);
}

void ALGMOD_Test(MDL* models)
{
    for (const MDL& model : each(models)) {
        if (!model.algorithmicModel)
            continue;
        if (model.algorithmicModel->empty())
            error(msg::algmod::Empty, model.name);
        for (ALGMOD& entry : *model.algorithmicModel)
            checkFiles(entry, model.name);
    }
}

// For parameter text that is already in gsBuffer. The tree is dropped at once, so only the
// messages remain.
void AMI_Test()
{
    guarded([] { s_AmiTest(); });
}
