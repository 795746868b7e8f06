// The line reader: PARSE, and the rules that hold for every line of a file.

#include "IbisParser/IbisParser.h"
#include "IbisParser/common/file.h"
#include "IbisParser/common/guard.h"
#include "IbisParser/common/per_read.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/restore.h"
#include "IbisParser/common/text.h"
#include "IbisParser/package/pkgmdl_search.h"
#include "IbisParser/reader/dispatch.h"

#include <array>
#include <cstring>

int gbAllowAnyLineLength = 0;
int gbSuppressBanners = 0;
char* gsBuffer = nullptr;

namespace {

char gpcComment = '|';
bool bTabFound = false;
const PerRead perRead{gpcComment, bTabFound};

constexpr const char* gpcBadCommChars =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ[]._/=+-";

constexpr std::size_t kMaxOldLine = 80; ///< before version 4
constexpr std::size_t kMaxLine = 120;
/// Far more than a line may have. Beyond it, a line that is already too long is cut.
constexpr std::size_t kLineBufferSize = 1024;

/// The lines of a file, counted, without their line feeds, and checked for length and tabs.
class Lines {
public:
    explicit Lines(std::FILE* stream) : stream_(stream) {}

    /// Valid until the next call; null at the end of the file.
    char* next()
    {
        // Counted first, so that an illegal character is reported on its own line.
        ++gulLineNum;
        char* line = read();
        if (!line) {
            --gulLineNum;
            return nullptr;
        }

        std::size_t length = std::strlen(line);
        if (length != 0 && line[length - 1] == '\n')
            line[--length] = '\0';
        const std::size_t limit = geFileVersion < 4 ? kMaxOldLine : kMaxLine;
        if (length > limit && !gbAllowAnyLineLength)
            lineError(msg::parse::LineTooLong, limit);
        if (!bTabFound && std::strchr(line, '\t')) {
            lineWarning(msg::parse::Tabs);
            bTabFound = true;
        }
        return line;
    }

private:
    char* read()
    {
        if (!gbAllowAnyLineLength)
            return CMN_GetLine(buffer_.data(), buffer_.size(), stream_);
        std::size_t size = 0;
        whole_.reset(CMN_GetInfiniteLine(&size, stream_));
        return whole_.get();
    }

    std::FILE* stream_;
    std::array<char, kLineBufferSize> buffer_{};
    Owned<char> whole_;
};

void printBanner(const char* path, int version)
{
    static constexpr const char* kLastOfVersion[] = {"2.1", "3.2", "4.2", "5.0"};
    static_assert(std::size(kLastOfVersion) == kNewestVersion - kOldestVersion + 1);
    if (!gbSuppressBanners)
        std::printf("\nChecking %s for IBIS %s Compatibility...\n\n", path,
                    kLastOfVersion[version - kOldestVersion]);
}

File beginFile(const char* path, FILE_TYPE type)
{
    forgetOpenSections();
    geCurrFileType = type;
    gulLineNum = 0;
    *gsFileName = '\0';
    File file = openFile(path, type, gsFileName);
    if (file && kFileNamesHaveCase && CMN_AnyUpper(gsFileName))
        warning(msg::parse::UpperCaseFileName, gsFileName);
    return file;
}

/// The line from its first non-blank character; null when it is empty or all comment.
char* contentOf(char* line)
{
    line += skipWhitespace(line) - line;
    return *line && *line != gpcComment ? line : nullptr;
}

char* withoutComment(char* text)
{
    if (char* comment = std::strchr(text, gpcComment))
        *comment = '\0';
    CMN_TerminateEnd(text);
    return text;
}

// ---- Component, package and board description files

/// [Comment Char] #_char
void readCommentCharacter(const char* text)
{
    constexpr std::string_view kSuffix = "_char";
    if (!*text || !std::string_view(text + 1).starts_with(kSuffix))
        return lineError(msg::parse::BadCommentDefinition);
    if (std::strchr(gpcBadCommChars, *text))
        return lineError(msg::parse::BadCommentCharacter, *text);

    gpcComment = *text;
    const char following = *skipWhitespace(text + 1 + kSuffix.size());
    if (following && following != gpcComment)
        lineError(msg::parse::TextAfterCommentCharacter);
}

LINE_TYPE typeOf(const char* content, bool indented)
{
    if (*content != '[')
        return LINE_TYPE::Data;
    if (indented) {
        // Free text may hold brackets.
        if (isBetween(geCurrentKeyword, Key::SOURCE, Key::COPYRIGHT))
            return LINE_TYPE::Data;
        lineError(msg::parse::KeywordIndented);
    }
    return LINE_TYPE::Keyword;
}

void readLine(char* line)
{
    char* content = contentOf(line);
    if (!content)
        return;
    const LINE_TYPE type = typeOf(content, content != line);
    if (gbEndFound)
        lineError(msg::parse::LineAfterEnd);
    else if (type == LINE_TYPE::Keyword && (startsIgnoringCase(content, "[COMMENT_CHAR]") ||
                                            startsIgnoringCase(content, "[COMMENT CHAR]")))
        readCommentCharacter(afterKeyword(content));
    else
        dispatchLine(type, withoutComment(content));
}

bool readKeywordFile(const char* path, FILE_TYPE type)
{
    std::uint64_t linesAhead = 0;
    const int version = CMN_getIbisVer(path, &linesAhead, type);
    if (version < kOldestVersion) {
        error(msg::parse::VersionUnknown, path);
        return false;
    }
    printBanner(path, version);
    const File file = beginFile(path, type);
    if (!file)
        return false;
    if (type == FILE_TYPE_PKG)
        notePackageFileRead();

    // In force from the first line, and also when the header finds fault with the version's text.
    geFileVersion = static_cast<unsigned>(version);
    Lines lines(file.get());
    while (char* line = lines.next())
        readLine(line);
    if (!gbEndFound) {
        error(msg::parse::EndMissing);
        dispatchLine(LINE_TYPE::Keyword, "[END]");
    }
    return true;
}

// ---- AMI parameter files

/// Joins the lines so that no two tokens fuse; a parenthesis separates by itself.
bool gather(GrowingText& text, std::string_view line)
{
    const auto isParenthesis = [](char c) { return c == '(' || c == ')'; };
    const bool fuses = text.size() != 0 && !isParenthesis(text.get()[text.size() - 1]) &&
                       !isParenthesis(line.front());
    return (!fuses || text.append(" ")) && text.append(line);
}

/// The whole file as one text, which is empty for a file of comments; null when memory ran out.
char* gatherAmiText(std::FILE* stream)
{
    GrowingText text;
    if (!text.append(""))
        return nullptr;

    bool inDescription = false;
    Lines lines(stream);
    while (char* line = lines.next()) {
        char* content = contentOf(line);
        if (!content)
            continue;
        if (*content == '(')
            inDescription =
                std::string_view(skipWhitespace(content + 1)).starts_with("Description");
        if (inDescription && std::strlen(line) > kMaxLine)
            lineError(msg::parse::DescriptionTooLong, gulLineNum, kMaxLine);
        if (!gather(text, withoutComment(content)))
            return nullptr;
    }
    return text.release();
}

bool readAmiFile(const char* path)
{
    // AMI parameter files came with the newest version.
    printBanner(path, kNewestVersion);
    gsBuffer = nullptr;
    const File file = beginFile(path, FILE_TYPE_AMI);
    if (!file)
        return false;

    const Restore hostsSetting(gbAllowAnyLineLength);
    gbAllowAnyLineLength = 1;
    gsBuffer = gatherAmiText(file.get());
    if (!gsBuffer)
        error(msg::parse::NoMemory, here());
    return true;
}

} // namespace

int PARSE(const char* path, FILE_TYPE type)
{
    require(path);
    bool read = false;
    if (!guarded([&] {
            read = type == FILE_TYPE_AMI ? readAmiFile(path) : readKeywordFile(path, type);
        }))
        forgetOpenSections();
    return read;
}

int PARSE_AllowAnyLineLength(int flag)
{
    return gbAllowAnyLineLength = flag != 0;
}

int PARSE_SuppressBanners(int flag)
{
    return gbSuppressBanners = flag != 0;
}
