#include "IbisParser/common/errlog.h"

#include "IbisParser/common/message_table.h"
#include "IbisParser/common/platform.h"
#include "IbisParser/common/position.h"

#include <array>
#include <atomic>
#include <cinttypes>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <new>

std::FILE* gpLogFile = nullptr;
std::uint64_t gulBug_cnt = 0;
std::uint64_t gulError_cnt = 0;
std::uint64_t gulWarn_cnt = 0;
std::uint64_t gulCaution_cnt = 0;
int gbSuppressBugs = 0;
int gbSuppressErrors = 0;
int gbSuppressWarns = 0;
int gbSuppressCautions = 1;
int gbOldStyleErrors = 1;

namespace {

enum class ERRLOG_LEVEL {
    Bug,
    LineBug,
    Error,
    LineError,
    Warning,
    LineWarning,
    Caution,
    LineCaution,
    Note,
    LineNote,
};

struct Style {
    const char* word;
    char letter;
    bool withLine;
    /// From this length on, a text would carry its line to column 80.
    std::size_t wrapsFrom;
    const int* suppressed;
    std::uint64_t* counter;
};

/// A longer text does not fit an indented line of its own either, so it stays where it is.
constexpr std::size_t kWrapsUpTo = 75;
constexpr std::size_t kNeverWraps = kWrapsUpTo + 1;

constexpr Style kStyles[] = {
    {"PROGRAM BUG", 'B', false, kNeverWraps, &gbSuppressBugs, &gulBug_cnt},
    {"PROGRAM BUG", 'B', true, kNeverWraps, &gbSuppressBugs, &gulBug_cnt},
    {"ERROR", 'E', false, 72, &gbSuppressErrors, &gulError_cnt},
    {"ERROR", 'E', true, 60, &gbSuppressErrors, &gulError_cnt},
    {"WARNING", 'W', false, 70, &gbSuppressWarns, &gulWarn_cnt},
    {"WARNING", 'W', true, 58, &gbSuppressWarns, &gulWarn_cnt},
    {"CAUTION", 'C', false, 70, &gbSuppressCautions, &gulCaution_cnt},
    {"CAUTION", 'C', true, 58, &gbSuppressCautions, &gulCaution_cnt},
    {"NOTE", 'N', false, 73, nullptr, nullptr},
    {"NOTE", 'N', true, 61, nullptr, nullptr},
};

// The stream and the counters are touched atomically: AMI_Init runs on any thread of the
// simulator, and reports here when memory runs out.
std::FILE* logStream()
{
    std::FILE* stream = nullptr;
    return std::atomic_ref(gpLogFile).compare_exchange_strong(stream, stdout) ? stdout : stream;
}

/// A formatted text. The usual one needs no allocation, since it may be about the lack of memory;
/// a longer one is cut only when there is no memory for it.
class Text {
public:
    Text(const char* format, std::va_list arguments)
    {
        std::va_list again;
        va_copy(again, arguments);
        const int length = formatWithPoint(usual_.data(), usual_.size(), format, arguments);
        if (std::cmp_greater_equal(length, usual_.size())) {
            const std::size_t size = static_cast<std::size_t>(length) + 1;
            long_.reset(new (std::nothrow) char[size]);
            if (long_)
                formatWithPoint(long_.get(), size, format, again);
        }
        va_end(again);
    }

    const char* get() const { return long_ ? long_.get() : usual_.data(); }

private:
    /// A folder and a file name of the longest, as a file that does not open is named, and the
    /// text around them.
    static constexpr std::size_t kUsualSize = 2 * kMaxPath + 160;

    std::array<char, kUsualSize> usual_{};
    std::unique_ptr<char[]> long_;
};

/// `coded` is the row whose code stands in place of the level's word; null for the word.
void print(ERRLOG_LEVEL level, const ERRLOG_ENTRY* coded, const char* format,
           std::va_list arguments)
{
    const Style& style = kStyles[static_cast<int>(level)];
    if (style.suppressed && *style.suppressed)
        return;

    std::array<char, 16> code{};
    if (coded)
        std::snprintf(code.data(), code.size(), "%c%04d", style.letter, coded->code);
    std::array<char, 32> line{};
    if (style.withLine)
        std::snprintf(line.data(), line.size(), " (line %4" PRIu64 ")", PARSE_GetLineNum());

    const Text text(format, arguments);
    const std::size_t length = std::strlen(text.get());
    const bool wraps = length >= style.wrapsFrom && length <= kWrapsUpTo;
    std::fprintf(logStream(), "%s%s -%s%s\n", coded ? code.data() : style.word, line.data(),
                 wraps ? "\n    " : " ", text.get());

    if (style.counter)
        ++std::atomic_ref(*style.counter);
}

void report(ERRLOG_LEVEL level, int code, std::va_list arguments)
{
    if (const int index = BSearchErrorLogTable(code); index >= 0) {
        const ERRLOG_ENTRY& row = errorLogTable[index];
        print(level, gbOldStyleErrors ? nullptr : &row, row.format, arguments);
    } else if (!gbOldStyleErrors) {
        const ERRLOG_ENTRY& row = errorLogTable[BSearchErrorLogTable(msg::errlog::NoSuchCode.code)];
        std::fprintf(logStream(), "I%04d - %s\n", row.code, row.format);
    }
}

void report(ERRLOG_LEVEL level, const char* format, std::va_list arguments)
{
    print(level, nullptr, format, arguments);
}

} // namespace

// A function that takes "..." cannot hand it on to another, so each needs a body of its own.
#define REPORTER(function, Type, subject, level)                                                   \
    void function(Type subject, ...)                                                               \
    {                                                                                              \
        std::va_list arguments;                                                                    \
        va_start(arguments, subject);                                                              \
        report(ERRLOG_LEVEL::level, subject, arguments);                                           \
        va_end(arguments);                                                                         \
    }

REPORTER(ERRLOG_BugNew, int, code, Bug)
REPORTER(ERRLOG_LineBugNew, int, code, LineBug)
REPORTER(ERRLOG_ErrorNew, int, code, Error)
REPORTER(ERRLOG_LineErrorNew, int, code, LineError)
REPORTER(ERRLOG_WarnNew, int, code, Warning)
REPORTER(ERRLOG_LineWarnNew, int, code, LineWarning)
REPORTER(ERRLOG_CautionNew, int, code, Caution)
REPORTER(ERRLOG_NoteNew, int, code, Note)
REPORTER(ERRLOG_LineNoteNew, int, code, LineNote)

REPORTER(ERRLOG_Bugx, const char*, format, Bug)
REPORTER(ERRLOG_LineBugx, const char*, format, LineBug)
REPORTER(ERRLOG_Errorx, const char*, format, Error)
REPORTER(ERRLOG_LineErrorx, const char*, format, LineError)
REPORTER(ERRLOG_Warnx, const char*, format, Warning)
REPORTER(ERRLOG_LineWarnx, const char*, format, LineWarning)
REPORTER(ERRLOG_Cautionx, const char*, format, Caution)
REPORTER(ERRLOG_LineCautionx, const char*, format, LineCaution)
REPORTER(ERRLOG_Notex, const char*, format, Note)
REPORTER(ERRLOG_LineNotex, const char*, format, LineNote)

void ERRLOG_Totals()
{
    std::FILE* stream = logStream();
    if (gulBug_cnt || gulError_cnt || gulWarn_cnt)
        std::fputc('\n', stream);
    if (gulBug_cnt)
        std::fprintf(stream, "Bugs    : %" PRIu64 "\n", gulBug_cnt);
    std::fprintf(stream, "Errors  : %" PRIu64 "\n", gulError_cnt);
    if (gulWarn_cnt)
        std::fprintf(stream, "Warnings: %" PRIu64 "\n", gulWarn_cnt);
    if (gulCaution_cnt)
        std::fprintf(stream, "Cautions: %" PRIu64 "\n", gulCaution_cnt);
    std::fprintf(stream, "\nFile %s\n", gulBug_cnt || gulError_cnt ? "Failed" : "Passed");
}

void ERRLOG_GetCounts(std::uint64_t* bugs, std::uint64_t* errors, std::uint64_t* warnings)
{
    if (bugs)
        *bugs = gulBug_cnt;
    if (errors)
        *errors = gulError_cnt;
    if (warnings)
        *warnings = gulWarn_cnt;
}

void ERRLOG_SetOutputFile(std::FILE* stream)
{
    gpLogFile = stream;
}

void ERRLOG_SuppressBugs(int suppress)
{
    gbSuppressBugs = suppress;
}

void ERRLOG_SuppressErrors(int suppress)
{
    gbSuppressErrors = suppress;
}

void ERRLOG_SuppressWarns(int suppress)
{
    gbSuppressWarns = suppress;
}
