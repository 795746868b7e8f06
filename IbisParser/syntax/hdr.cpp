#include "IbisParser/syntax/hdr.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/limits.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

/// The keywords accepted in the open header.
struct Found {
    bool version, fileName, revision, date, source, notes, disclaimer, copyright;
};

HDR* gpHdr = nullptr;
Found gFound{};
Key eCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gpHdr, gFound, eCurrentKeyword};

int gbAllowAnyVersion = 0;
int gbAllow1xVersions = 0;
int gbAllowAnyFile_name = 0;

constexpr std::string_view kVersions[] = {"2.0", "2.1", "3.0", "3.1", "3.2",
                                          "4.0", "4.1", "4.2", "5.0"};

/// Eight characters, the period and an extension: all that version 2 allows.
constexpr std::size_t kMaxDosName = 12;

constexpr FileNameMessages kFileName{
    .upperCase = msg::hdr::UpperCaseInName,
    .illegalCharacter = msg::hdr::IllegalCharacterInName,
    .secondPeriod = msg::hdr::SecondPeriod,
};

struct FreeText {
    Key key;
    GrowingText HDR::* field;
    bool Found::* found;
    Message<> duplicate;
};

constexpr FreeText kFreeTexts[] = {
    {Key::SOURCE, &HDR::source, &Found::source, msg::hdr::DuplicateSource},
    {Key::NOTES, &HDR::notes, &Found::notes, msg::hdr::DuplicateNotes},
    {Key::DISCLAIMER, &HDR::disclaimer, &Found::disclaimer, {}},
    {Key::COPYRIGHT, &HDR::copyright, &Found::copyright, msg::hdr::DuplicateCopyright},
};

/// Marks a keyword as found. False for a second one, where the header allows only one.
bool accept(bool& found, Message<> duplicate)
{
    if (!std::exchange(found, true) || !duplicate)
        return true;
    lineError(duplicate);
    return false;
}

void readVersion(HDR& header, const char* text)
{
    if (gFound.fileName || gFound.revision || gFound.date || gFound.source || gFound.notes ||
        gFound.disclaimer || gFound.copyright)
        lineError(msg::hdr::VersionNotFirst);
    if (!accept(gFound.version, msg::hdr::DuplicateVersion) ||
        !CMN_SetKeywordStr(header.version, text, sizeof header.version - 1, "IBIS_Version"))
        return;

    const std::string_view version = header.version;
    if (gbAllowAnyVersion)
        geFileVersion = kNewestVersion;
    else if (std::ranges::count(kVersions, version) ||
             (gbAllow1xVersions && version.starts_with("1.")))
        geFileVersion = static_cast<unsigned>(version.front() - '0');
    else if (!version.empty())
        lineError(msg::hdr::IllegalVersion, header.version);
}

void readFileName(HDR& header, const char* text)
{
    if (!accept(gFound.fileName, msg::hdr::DuplicateFileName))
        return;
    const bool stored =
        geFileVersion <= 2
            ? CMN_SetKeywordStr(header.fileName, text, kMaxDosName, "File_name")
            : CMN_SetFilenameStr(header.fileName, text, fileNameLimit(), "File_name");
    if (!stored || gbAllowAnyFile_name || !*header.fileName)
        return;

    checkFileNameCharacters(header.fileName, kFileName);
    if (!std::strchr(header.fileName, '.'))
        lineError(msg::hdr::PeriodMissing, header.fileName);
    if (!sameIgnoringCase(gsFileName, header.fileName))
        lineError(msg::hdr::NameDiffers, gsFileName, header.fileName);
    CMN_ReservedWordErr(header.fileName);
}

void readShortText(std::span<char> field, const char* text, const char* keyword)
{
    if (CMN_SetKeywordStr(field.data(), text, field.size() - 1, keyword))
        CMN_ReservedWordErr(field.data());
}

void joinLine(GrowingText& text, const char* line)
{
    if ((text.get() && !text.append("\n")) || !text.append(line))
        lineError(msg::hdr::CannotAddText);
}

void readKeywordLine(HDR& header, Key keyword, const char* text)
{
    eCurrentKeyword = keyword;
    if (const FreeText* freeText = findRow(kFreeTexts, keyword)) {
        if (accept(gFound.*freeText->found, freeText->duplicate))
            joinLine(header.*freeText->field, text);
        return;
    }
    switch (keyword) {
    case Key::IBIS_VER:
        return readVersion(header, text);
    case Key::FILE_NAME:
        return readFileName(header, text);
    case Key::FILE_REV:
        if (accept(gFound.revision, msg::hdr::DuplicateRevision))
            readShortText(header.revision, text, "File_Rev");
        return;
    case Key::DATE:
        if (accept(gFound.date, msg::hdr::DuplicateDate))
            readShortText(header.date, text, "Date");
        return;
    default:
        return lineBug(msg::hdr::IllegalKeyword);
    }
}

template <std::size_t N>
int getText(const HDR* header, char (HDR::*field)[N], const char** text)
{
    require(header && text);
    *text = *(header->*field) ? header->*field : nullptr;
    return *text != nullptr;
}

int getText(const HDR* header, GrowingText HDR::* field, const char** text)
{
    require(header && text);
    *text = (header->*field).get();
    return *text != nullptr;
}

} // namespace

void HDR_Init()
{
    if (!gpIbis)
        return bug(msg::hdr::NoIbis);
    Owned<HDR> header = create<HDR>();
    gpHdr = header ? IBIS_AddHdr(gpIbis, std::move(header)) : nullptr;
    if (!gpHdr)
        error(msg::hdr::CannotCreate);
    gFound = {};
}

void HDR_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gpHdr)
        reportOrphan(type, {msg::hdr::OrphanKeyword, msg::hdr::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gpHdr, keyword, afterKeyword(text));
    else if (type != LINE_TYPE::Data)
        lineBug(msg::hdr::IllegalLineType);
    else if (const FreeText* freeText = findRow(kFreeTexts, eCurrentKeyword))
        joinLine(gpHdr->*freeText->field, text);
    else
        lineError(msg::hdr::OrphanData);
}

void HDR_Fini(KEYWORD_ID next)
{
    if (!gpHdr || isBetween(next, Key::FILE_NAME, Key::COPYRIGHT))
        return;
    if (next == Key::IBIS_VER)
        return lineError(msg::hdr::DuplicateVersion);
    CMN_TestRequiredKeyword("IBIS_Version", gFound.version);
    CMN_TestRequiredKeyword("File_name", gFound.fileName);
    CMN_TestRequiredKeyword("File_Rev", gFound.revision);
    gpHdr = nullptr;
}

void HDR_AddLink(HDR* header, HDR* next)
{
    require(header);
    header->next = next;
}

void HDR_FreeList(HDR* list)
{
    require(list);
    destroyChain(list);
}

int HDR_GetIBIS_Ver(const HDR* header, const char** text)
{
    return getText(header, &HDR::version, text);
}

int HDR_GetFile_name(const HDR* header, const char** text)
{
    return getText(header, &HDR::fileName, text);
}

int HDR_GetFile_Rev(const HDR* header, const char** text)
{
    return getText(header, &HDR::revision, text);
}

int HDR_GetDate(const HDR* header, const char** text)
{
    return getText(header, &HDR::date, text);
}

int HDR_GetSource(const HDR* header, const char** text)
{
    return getText(header, &HDR::source, text);
}

int HDR_GetNotes(const HDR* header, const char** text)
{
    return getText(header, &HDR::notes, text);
}

int HDR_GetDisclaimer(const HDR* header, const char** text)
{
    return getText(header, &HDR::disclaimer, text);
}

int HDR_GetCopyright(const HDR* header, const char** text)
{
    return getText(header, &HDR::copyright, text);
}

int HDR_AllowAnyVersion(int flag)
{
    return gbAllowAnyVersion = flag != 0;
}

int HDR_Allow1xVersions(int flag)
{
    return gbAllow1xVersions = flag != 0;
}

int HDR_AllowAnyFile_name(int flag)
{
    return gbAllowAnyFile_name = flag != 0;
}
