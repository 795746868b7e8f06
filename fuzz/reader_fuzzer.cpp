// The reader on a folder of files. A line "@@ name" of the input begins the next file. Every file
// with a known extension is checked in turn, so that one file after another is reached as well as
// the files that name each other. The bits of a file "settings" turn the reader's switches.

#include "IbisParser/IbisParser.h"
#include "IbisParser/common/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string_view>;

constexpr std::string_view kDivider = "@@ ";
constexpr std::size_t kMaxFiles = 12;

// Each line keeps its newline, so that the lines in a row give back the input exactly. The views
// point into the data and last only as long as it does.
Lines linesOf(const std::uint8_t* data, std::size_t size)
{
    Lines lines;
    for (std::string_view text(reinterpret_cast<const char*>(data), size); !text.empty();) {
        // Without a newline, find gives npos and the minimum takes the rest: "ab\ncd" becomes
        // "ab\n" and "cd".
        lines.push_back(text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1));
        text.remove_prefix(lines.back().size());
    }
    return lines;
}

std::size_t join(const Lines& lines, std::uint8_t* out, std::size_t maxSize)
{
    // The lines may be views into the very buffer that is written, as in the mutator, so the text
    // is gathered elsewhere first. What exceeds maxSize is cut off.
    std::string text;
    for (const std::string_view line : lines)
        text += line;
    return text.copy(reinterpret_cast<char*>(out), maxSize);
}

struct File {
    std::string name;
    std::string text;
};

std::vector<File> filesOf(const Lines& lines)
{
    // Text before the first divider belongs to this file, so a plain IBIS file is a valid input
    // too.
    std::vector<File> files{{"part.ibs"}};
    for (const std::string_view line : lines) {
        // Once there are twelve files, further dividers are plain text of the last one.
        if (!line.starts_with(kDivider) || files.size() == kMaxFiles) {
            files.back().text += line;
            continue;
        }
        if (files.back().text.empty())
            files.pop_back();
        // No name leaves the folder.
        std::string& name = files.emplace_back().name;
        // Slashes are dropped, and so is a dot at the start: "../a.ibs" becomes "a.ibs". The name
        // may end up empty, and two files may share one.
        for (const char c : line.substr(kDivider.size(), 48))
            if (isLetter(c) || isDigit(c) || c == '_' || (c == '.' && !name.empty()))
                name += c;
    }
    return files;
}

void applySettings(const std::vector<File>& files)
{
    const auto file = std::ranges::find(files, "settings", &File::name);
    // The two zeros make both characters exist when the file is short or absent. All switches are
    // then set anew for each input, and none carries over from the last.
    const std::string text = (file == files.end() ? "" : file->text) + std::string(2, '\0');
    // Each character gives its four lowest bits: "31" turns on bits 0, 1 and 4.
    const auto bit = [&text](int number) { return text[number / 4] >> number % 4 & 1; };
    PARSE_AllowAnyLineLength(bit(0));
    CMN_AllowAnyCharacter(bit(1));
    HDR_AllowAnyVersion(bit(2));
    HDR_AllowAnyFile_name(bit(3));
    CRV_AllowLargeTables(bit(4));
    gbOldStyleErrors = bit(5);
}

FILE_TYPE typeOf(std::string_view name)
{
    // The type is counted up along with the extensions, so this relies on the four constants being
    // consecutive and in this order. Zero stands for no known extension, and the caller skips such
    // a file.
    for (FILE_TYPE type = FILE_TYPE_IBS; const char* extension : {".ibs", ".pkg", ".ebd", ".ami"})
        if (name.ends_with(extension))
            return type;
        else
            ++type;
    return 0;
}

struct Workplace {
    // The process number keeps fuzzers that run side by side out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("ibis-fuzz-" + std::to_string(getpid()));

    Workplace()
    {
        fs::create_directory(folder);
        ERRLOG_SetOutputFile(std::fopen("/dev/null", "w"));
        PARSE_SuppressBanners(1);
        gbSuppressCautions = 0;
    }

    ~Workplace() { fs::remove_all(folder); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Workplace workplace;
    std::vector<File> files = filesOf(linesOf(data, size));
    std::erase_if(files, [](const File& file) { return file.name.empty(); });
    applySettings(files);

    // All files must be there before the first check, since one may name another. Of two with the
    // same name, the later text stays.
    for (const File& file : files)
        std::ofstream(workplace.folder / file.name) << file.text;
    for (const File& file : files)
        if (const FILE_TYPE type = typeOf(file.name)) {
            INIT();
            if (PARSE((workplace.folder / file.name).c_str(), type))
                TEST(type, 0);
            FINI();
        }
    for (const File& file : files)
        fs::remove(workplace.folder / file.name);
    return 0;
}

// IBIS is a language of lines: many of its faults lie in their order, which changes to single
// characters would hardly ever reach.

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    Lines lines = linesOf(data, size);
    // Half of the inputs go to the usual changes of bytes. The rest have at least two lines, so
    // anyLine never divides by zero and an erased line leaves another.
    if (lines.size() < 2 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    const auto anyLine = [&] { return lines.begin() + std::ptrdiff_t(random() % lines.size()); };
    const auto line = anyLine();
    const std::string_view text = *line;
    switch (random() % 4) {
    case 0:
        lines.erase(line);
        break;
    case 1:
        lines.insert(anyLine(), text);
        break;
    case 2:
        std::iter_swap(line, anyLine());
        break;
    default: // It ends no section, and so leaves the reader in its oddest states.
        lines.insert(line, "[Unknown]\n");
    }
    // A last line without a newline that has moved up runs into the line after it.
    return join(lines, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* other, std::size_t otherSize,
                                                 std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed)
{
    std::minstd_rand random(seed);
    Lines lines = linesOf(data, size);
    const Lines donor = linesOf(other, otherSize);
    const auto upTo = [&random](std::size_t most) { return std::ptrdiff_t(random() % (most + 1)); };
    const auto from = donor.begin() + upTo(donor.size());
    // Takes at most 16 lines, and no more than the donor has left. Its end is a possible start, so
    // an empty donor inserts nothing.
    const auto to = from + std::min(upTo(16), donor.end() - from);
    lines.insert(lines.begin() + upTo(lines.size()), from, to);
    return join(lines, out, maxSize);
}
