/*
 * Opens the model files and reads them line by line, with control and 8-bit characters turned into
 * blanks. CMN_OpenFile settles the folder, the extension and the letter case of a name. The folder
 * stays in gsFilePath_ibs for later calls, so a bare name is looked for where the last path with a
 * folder pointed. Both line readers take pieces from LinePieces and pass them through
 * blankIllegal, one into a fixed buffer, the other into growing text. CMN_getIbisVer uses both
 * halves to peek at a file's version.
 */
#include "IbisParser/common/file.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>

// Joined to the file name with nothing in between, so it has to keep its trailing separator. While
// it is empty, a bare name is opened relative to the current directory.
char gsFilePath_ibs[kMaxPath + 1] = "";
int gbAllowAnyCharacter = 0;

namespace {

// ---- Opening

struct Extension {
    std::string_view text;
    Message<> wrong;
};

/// By FILE_TYPE, from 1.
constexpr Extension kExtensions[] = {
    {".ibs", msg::cmn::NeedsIbsExtension},
    {".pkg", msg::cmn::NeedsPkgExtension},
    {".ebd", msg::cmn::NeedsEbdExtension},
    {".ami", msg::cmn::NeedsAmiExtension},
};

bool checkOrAddExtension(char* name, const Extension& extension)
{
    // The last period decides: "a.b.ibs" passes as .ibs, while "a.b" is refused rather than
    // extended to "a.b.ibs".
    if (const char* period = std::strrchr(name, '.')) {
        if (sameIgnoringCase(period, extension.text))
            return true;
        error(extension.wrong);
        return false;
    }
    const std::size_t length = std::strlen(name);
    if (length + extension.text.size() > kMaxPath) {
        error(msg::cmn::CannotAppendExtension);
        return false;
    }
    CMN_strncpy(name + length, extension.text.data(), extension.text.size());
    return true;
}

/// Files often come from a system that does not tell the cases apart.
std::FILE* openInAnyCase(char* path)
{
    if (std::FILE* stream = CMN_fopen(path, "r"))
        return stream;
    // Folds the whole path, folder included. Only a successful fold is repeated on gsFilePath_ibs,
    // so that later files are sought in the folder as it was found; after a failure the error
    // message still shows the folder as given.
    for (const auto fold : {CMN_ConvertToLower, CMN_ConvertToUpper}) {
        fold(path);
        if (std::FILE* stream = CMN_fopen(path, "r")) {
            fold(gsFilePath_ibs);
            return stream;
        }
    }
    return nullptr;
}

// ---- Lines

constexpr char kControlZ = 26;
constexpr std::size_t kUnlimited = std::string_view::npos;

enum class Illegal { Reported, Unreported };

/// Reads a line a piece at a time, so that its length is no matter for memory.
class LinePieces {
public:
    explicit LinePieces(std::FILE* stream) : stream_(stream) {}

    /// The next piece, without the line end; empty when the line is over.
    std::span<char> next()
    {
        if (hasLineFeed_)
            return {};
        std::size_t length = read();
        // Captures `length` by reference, so once the line feed is dropped the last test below
        // sees the character before it.
        const auto endsIn = [&](char c) { return length != 0 && piece_[length - 1] == c; };
        if (endsIn('\n')) {
            --length;
            hasLineFeed_ = true;
        } else if (endsIn('\r')) {
            // A full piece can end between the two characters of "\r\n". Without this look ahead,
            // the line feed would come back as an empty line of its own. A lone '\r' stays in the
            // text and is treated as an illegal character.
            hasLineFeed_ = takeIfNext('\n');
        } else if (endsIn(kControlZ) && takeIfNext(EOF)) {
            // Control-Z is dropped only as the very last character of the file; elsewhere it stays
            // for blankIllegal.
            --length;
        }
        if (hasLineFeed_ && endsIn('\r'))
            --length;
        return {piece_.data(), length};
    }

    bool hasLineFeed() const { return hasLineFeed_; }

private:
    /// fgets does not say how much it read, and a line may hold NULs. In a buffer filled with
    /// line feeds, the first one either ends the line or follows the terminator.
    std::size_t read()
    {
        piece_.fill('\n');
        if (!std::fgets(piece_.data(), static_cast<int>(piece_.size()), stream_))
            return 0;
        const std::size_t feed = std::string_view(piece_.data(), piece_.size()).find('\n');
        if (feed == std::string_view::npos)
            return piece_.size() - 1;
        // After "ab\n" the buffer holds a, b, feed, NUL: the feed is at 2 and a NUL follows, so
        // the length is 3. After "ab" at the end of the file it holds a, b, NUL, feed: the feed is
        // at 3 with another feed behind it, so the length is 2.
        return feed + 1 < piece_.size() && piece_[feed + 1] == '\0' ? feed + 1 : feed - 1;
    }

    bool takeIfNext(int wanted)
    {
        const int next = std::fgetc(stream_);
        if (next != wanted)
            std::ungetc(next, stream_);
        return next == wanted;
    }

    /// More than a line of IBIS, so that the usual line is read in one piece.
    static constexpr std::size_t kPieceSize = 160;

    std::FILE* stream_;
    std::array<char, kPieceSize> piece_;
    bool hasLineFeed_ = false;
};

constexpr bool isIllegal(char c)
{
    // As a signed byte, an 8-bit character is below the blank too.
    return static_cast<signed char>(c) < ' ' && c != '\t';
}

/// Turns illegal characters into blanks. Only the first `room` of them stay in the line.
void blankIllegal(std::span<char> piece, std::size_t room, Illegal illegal)
{
    // Without an early exit the compiler checks sixteen characters at a time.
    unsigned char any = 0;
    for (const char c : piece)
        any |= static_cast<unsigned char>(isIllegal(c));
    if (!any || gbAllowAnyCharacter)
        return;

    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (!isIllegal(piece[i]))
            continue;
        const unsigned code = static_cast<unsigned char>(piece[i]);
        const char* kind = code == 0 ? "NUL" : code < ' ' ? "control" : "non-7-bit ASCII";
        if (illegal == Illegal::Reported)
            lineError(msg::cmn::IllegalCharacter, kind, code,
                      i < room ? "  Converting to space." : "");
        piece[i] = ' ';
    }
}

char* readLine(std::span<char> buffer, std::FILE* stream, Illegal illegal)
{
    const std::size_t capacity = buffer.size() - 1;
    std::size_t length = 0;
    LinePieces line(stream);
    // Runs to the end of the line even when the buffer is full, so the next call starts on a new
    // line. With a buffer of 5, "abcdef\n" gives "abcd", without its line feed; the rest is
    // checked but not kept.
    for (std::span<char> piece; !(piece = line.next()).empty();) {
        blankIllegal(piece, capacity - length, illegal);
        const std::size_t kept = std::min(piece.size(), capacity - length);
        std::memcpy(&buffer[length], piece.data(), kept);
        length += kept;
    }
    if (line.hasLineFeed() && length < capacity)
        buffer[length++] = '\n';
    buffer[length] = '\0';
    // An empty line still yields "\n", so a length of 0 means the end of the file. This relies on
    // a capacity of at least 1.
    return length == 0 ? nullptr : buffer.data();
}

} // namespace

int CMN_OpenFile(const char* path, FILE_TYPE type, std::FILE** stream, char* name)
{
    require(path && stream && name && type >= FILE_TYPE_IBS && type <= FILE_TYPE_AMI);
    const char* bareName = CMN_getBasename(path);
    const std::string_view folder(path, bareName);
    const bool isSideFile = type == FILE_TYPE_PKG || type == FILE_TYPE_AMI;
    // Checked before anything is copied, since gsFilePath_ibs holds at most kMaxPath characters.
    if (folder.size() > kMaxPath || (isSideFile && std::strlen(path) >= kMaxPath)) {
        error(msg::cmn::PathTooLong);
        return 0;
    }

    // Takes effect even if the extension or the opening fails afterwards.
    if (!folder.empty())
        copyText(gsFilePath_ibs, folder);
    CMN_strncpy(name, bareName, kMaxPath);
    if (!checkOrAddExtension(name, kExtensions[type - FILE_TYPE_IBS]))
        return 0;

    // A copy, so that folding the case leaves the caller's `name` alone.
    char joined[kMaxPath + 1];
    if (std::cmp_greater(std::snprintf(joined, sizeof joined, "%s%s", gsFilePath_ibs, name),
                         kMaxPath)) {
        error(msg::cmn::PathTooLong);
        return 0;
    }
    *stream = openInAnyCase(joined);
    if (!*stream)
        error(msg::cmn::CannotOpen, gsFilePath_ibs, name);
    return *stream != nullptr;
}

File ibis::openFile(const char* path, FILE_TYPE type, char* name)
{
    char unwantedName[kMaxPath + 1];
    // Must start as null: CMN_OpenFile returns early on some errors without storing a stream.
    std::FILE* stream = nullptr;
    CMN_OpenFile(path, type, &stream, name ? name : unwantedName);
    return File(stream);
}

void CMN_GetIbsPath(char* buffer)
{
    require(buffer);
    CMN_strncpy(buffer, gsFilePath_ibs, kMaxPath);
}

char* CMN_GetLine(char* buffer, std::size_t size, std::FILE* stream)
{
    if (!buffer || size == 0 || !stream)
        return nullptr;
    // Room for the terminator only: nothing is read, and the result is not null, as that would
    // mean the end of the file.
    if (size == 1) {
        *buffer = '\0';
        return buffer;
    }
    return readLine({buffer, size}, stream, Illegal::Reported);
}

char* CMN_GetInfiniteLine(std::size_t* size, std::FILE* stream)
{
    require(size);
    if (!stream)
        return nullptr;
    GrowingText text;
    LinePieces line(stream);
    for (std::span<char> piece; !(piece = line.next()).empty();) {
        blankIllegal(piece, kUnlimited, Illegal::Reported);
        if (!text.append({piece.data(), piece.size()}))
            return nullptr;
    }
    // Lets the caller tell an empty line, with a size of 2, from the end of the file, with a size
    // of 1. The size includes the terminator.
    if (line.hasLineFeed() && !text.append("\n"))
        return nullptr;
    *size = text.size() + 1;
    return text.release();
}

const char* LineScanner::next()
{
    // Illegal characters are blanked here too, but silently. The result points into `line_`, so
    // the next call overwrites it.
    return readLine(line_, stream_, Illegal::Unreported) ? skipWhitespace(line_) : nullptr;
}

int CMN_getIbisVer(const char* path, std::uint64_t* lineCount, FILE_TYPE type)
{
    require(path && lineCount);
    char cutPath[kMaxPath + 1];
    const File file = openFile(CMN_strncpy(cutPath, path, kMaxPath), type);
    if (!file)
        return 0;

    LineScanner scanner(file.get());
    while (const char* line = scanner.next()) {
        // Adds to the caller's count without resetting it; the keyword's own line is included.
        ++*lineCount;
        if (*line != '[')
            continue;
        if (!startsIgnoringCase(line, "[IBIS Ver]") && !startsIgnoringCase(line, "[IBIS_Ver]"))
            return 0;
        // Only the first digit counts: "[IBIS Ver] 4.2" gives 4. Any character outside 1 to 5
        // gives 0, the same result as for a file that does not open.
        const char major = *afterKeyword(line);
        return major >= '1' && major <= '5' ? major - '0' : 0;
    }
    return 0;
}

int CMN_AllowAnyCharacter(int flag)
{
    // Returns the new setting, as 0 or 1, not the previous one.
    return gbAllowAnyCharacter = flag != 0;
}
