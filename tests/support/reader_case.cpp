/*
 * Builds small variants of a valid input file, runs the reader on them and compares the messages
 * it logs with those expected. A sample is a set of named texts in memory; a check writes it to a
 * temporary folder, sends the reader's log to a file, and parses that file into messages. The
 * reader keeps its settings, log stream and current record in globals, so checks must run one
 * after another.
 */
#include "tests/support/reader_case.h"

#include "IbisParser/common/text.h"
#include "IbisParser/syntax/ibis_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace support {
namespace {

namespace fs = std::filesystem;

// The helpers below use "4 VSS GND", "[Model] rcv" and "[End]" as anchors, so each must stay
// unique here, with the pin row last in its table and the rcv model first after the component. The
// driver's tables lie on straight lines: 6 V at 120 mA and -3 V at -60 mA both give 50 ohm.
constexpr const char* kValidFile = R"([IBIS Ver] 5.0
[File Name] part.ibs
[File Rev] 1.0
[Component] PART
[Manufacturer] Example Devices
[Package]
R_pkg 0.1 NA NA
L_pkg 1n NA NA
C_pkg 0.5p NA NA
[Pin] signal_name model_name
1 OUT drv
2 IN rcv
3 VDD POWER
4 VSS GND
[Model] rcv
Model_type Input
Vinl = 0.8
Vinh = 2.0
C_comp 1p NA NA
[Voltage Range] 3.3 3.0 3.6
[Model] drv
Model_type Output
Vmeas = 1.5
C_comp 2p NA NA
[Voltage Range] 3.0 NA NA
[Pulldown]
-3 -60m NA NA
6 120m NA NA
[Pullup]
-3 60m NA NA
6 -120m NA NA
[Ramp]
dV/dt_r 0.9/0.6n NA NA
dV/dt_f 0.9/0.7n NA NA
[End]
)";

// Binary mode keeps the line ends as they are in the file.
std::string contentsOf(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Empty text stays empty, so that inserting nothing adds no blank line.
std::string asLines(std::string_view lines)
{
    return std::string(lines) + (lines.empty() || lines.ends_with('\n') ? "" : "\n");
}

// Accepts a level letter, four digits and a space, as in "E0606 (". The minimum of 7 characters
// also lets parseLog look at line[6].
bool startsMessage(std::string_view line)
{
    return line.size() >= 7 && std::string_view("BEWCNI").find(line[0]) != std::string_view::npos &&
           std::ranges::all_of(line.substr(1, 4), isDigit) && line[5] == ' ';
}

// Without this, the closing totals would be taken for further lines of the last message.
bool belongsToTotals(std::string_view line)
{
    return line.empty() || line.starts_with("Bugs    : ") || line.starts_with("Errors  : ") ||
           line.starts_with("Warnings: ") || line.starts_with("Cautions: ") ||
           line == "File Passed" || line == "File Failed";
}

/// "E0606 (line   12) - text", where the text may stand on the next line and go on over more.
Messages parseLog(const std::string& log)
{
    Messages messages;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (startsMessage(line)) {
            Logged message{line[0], std::stoi(line.substr(1, 4))};
            if (line[6] == '(')
                message.line = std::stoi(line.substr(line.find("line") + 4));
            // The text begins two characters after the dash. When the line ends at the dash, the
            // minimum keeps the start within the line and gives an empty text, where substr would
            // throw.
            message.text = line.substr(std::min(line.find('-') + 2, line.size()));
            messages.push_back(message);
        } else if (!belongsToTotals(line) && !messages.empty()) {
            // A message still without text takes this line as its text, less four characters of
            // indent; later lines are joined to it whole, after a newline. Lines before the first
            // message are dropped.
            std::string& text = messages.back().text;
            text += text.empty() ? line.substr(4) : '\n' + line;
        }
    }
    return messages;
}

// Level and code must be equal, but the expected text need only occur somewhere, so an empty one
// accepts any text. The line number counts only when one is expected.
bool meets(const Logged& given, const Logged& expected)
{
    return given.level == expected.level && given.code == expected.code &&
           given.text.find(expected.text) != std::string::npos &&
           (!expected.line || given.line == expected.line);
}

std::string listed(const Messages& messages)
{
    std::ostringstream out;
    for (const Logged& message : messages)
        out << "    " << message << '\n';
    return out.str();
}

} // namespace

Sample::Sample(std::string name, std::string text) : name_(std::move(name))
{
    files_[name_] = std::move(text);
}

std::size_t Sample::find(std::string_view anchor) const
{
    // The first and the last occurrence are the same only if there is just one.
    const std::size_t at = text().find(anchor);
    if (at == std::string::npos || at != text().rfind(anchor))
        throw std::invalid_argument("not exactly once in the sample: " + std::string(anchor));
    return at;
}

// Replaces the characters from `from` up to, but not including, `to` in the main file; equal
// positions insert. The files beside it are copied unchanged.
Sample Sample::spliced(std::size_t from, std::size_t to, std::string_view text) const
{
    Sample changed = *this;
    changed.files_[name_].replace(from, to - from, text);
    return changed;
}

Sample Sample::replace(std::string_view anchor, std::string_view text) const
{
    return spliced(find(anchor), find(anchor) + anchor.size(), text);
}

Sample Sample::without(std::string_view anchor) const
{
    const std::size_t at = find(anchor);
    // On the first line rfind finds nothing, and npos + 1 wraps to 0, the start of the text. The
    // search for the end begins at the anchor's last character, so an anchor that ends in a
    // newline doesn't take the next line too: in "a\nbc\nd\n", the anchor "c\n" removes just
    // "bc\n".
    return spliced(text().rfind('\n', at) + 1, text().find('\n', at + anchor.size() - 1) + 1, "");
}

Sample Sample::before(std::string_view anchor, std::string_view lines) const
{
    const std::size_t at = text().rfind('\n', find(anchor)) + 1;
    return spliced(at, at, asLines(lines));
}

Sample Sample::after(std::string_view anchor, std::string_view lines) const
{
    const std::size_t at = text().find('\n', find(anchor) + anchor.size() - 1) + 1;
    return spliced(at, at, asLines(lines));
}

Sample Sample::version(std::string_view version) const
{
    const std::size_t at = find("[IBIS Ver]");
    // Stops short of the newline, which stays to end the new line.
    return spliced(at, text().find('\n', at), "[IBIS Ver] " + std::string(version));
}

// A name that the sample already holds gets the new text.
Sample Sample::beside(const std::string& name, std::string text) const
{
    Sample changed = *this;
    changed.files_[name] = std::move(text);
    return changed;
}

FILE_TYPE Sample::type() const
{
    return name_.ends_with(".pkg")   ? FILE_TYPE_PKG
           : name_.ends_with(".ebd") ? FILE_TYPE_EBD
           : name_.ends_with(".ami") ? FILE_TYPE_AMI
                                     : FILE_TYPE_IBS;
}

Sample valid()
{
    return {"part.ibs", kValidFile};
}

Sample withPins(std::string_view rows)
{
    return valid().after("4 VSS GND", rows);
}

Sample inComponent(std::string_view lines)
{
    return valid().before("[Model] rcv", lines);
}

Sample withModel(std::string_view lines)
{
    // The model goes before [End] and so after drv, which keeps it the last one.
    return withPins("5 EXTRA m").plus("[Model] m\n" + std::string(lines));
}

Sample repositoryFile(const std::string& path)
{
    const fs::path file = fs::path(SOURCE_DIR) / path;
    Sample sample(file.filename().string(), contentsOf(file));
    // The listing includes the file itself, which merely gets the same text again. Subfolders are
    // left out.
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
        if (entry.is_regular_file())
            sample = sample.beside(entry.path().filename().string(), contentsOf(entry.path()));
    return sample;
}

std::string numberedLines(int count, const std::function<std::string(int)>& line)
{
    std::string lines;
    for (int number = 0; number < count; ++number)
        lines += line(number) + '\n';
    return lines;
}

Folder::Folder()
{
    // Seeded once per process, so that test programs running side by side are unlikely to choose
    // the same names. If a folder of that name exists, create_directory returns false and the loop
    // draws another.
    static std::mt19937_64 random(std::random_device{}());
    do
        path_ = fs::temp_directory_path() / ("ibis-" + std::to_string(random()));
    while (!fs::create_directory(path_));
}

// Once the delegated constructor is done, the destructor will run even if a write throws, so a
// half-filled folder is removed too.
Folder::Folder(const Sample& sample) : Folder()
{
    for (const auto& [name, text] : sample.files())
        write(name, text);
}

Folder::~Folder()
{
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string Folder::pathOf(const std::string& name) const
{
    return (path_ / name).make_preferred().string();
}

void Folder::write(const std::string& name, std::string_view text) const
{
    const fs::path file = pathOf(name);
    // A name may hold subfolders, which must exist before the stream can open the file.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::ostream& operator<<(std::ostream& out, const Logged& message)
{
    out << message.level << '(' << message.code << ')';
    if (message.line)
        out << " line " << *message.line;
    return out << ' ' << message.text;
}

Logged B(int code, std::string text)
{
    return {'B', code, std::move(text)};
}

Logged E(int code, std::string text)
{
    return {'E', code, std::move(text)};
}

Logged W(int code, std::string text)
{
    return {'W', code, std::move(text)};
}

Logged C(int code, std::string text)
{
    return {'C', code, std::move(text)};
}

Logged N(int code, std::string text)
{
    return {'N', code, std::move(text)};
}

std::string logTextOf(const std::function<void()>& work)
{
    const Folder folder;
    const std::string path = folder.pathOf("log");
    {
        // Takes the stream away from the reader before closing it, also when the work throws. The
        // inner scope ends before the log is read back, since fclose writes out what is still
        // buffered.
        const auto close = [](std::FILE* stream) {
            ERRLOG_SetOutputFile(nullptr);
            std::fclose(stream);
        };
        const std::unique_ptr<std::FILE, decltype(close)> log(std::fopen(path.c_str(), "wb"));
        ERRLOG_SetOutputFile(log.get());
        work();
    }
    return contentsOf(path);
}

Messages messagesOf(const std::function<void()>& work)
{
    // Setting restores a flag by negating it, so these end as 0, 1 and 1. The lambdas let plain
    // variables be set through the function pointer it expects.
    const Setting quiet(PARSE_SuppressBanners, 1);
    const Setting coded([](int flag) { return gbOldStyleErrors = flag; }, 0);
    const Setting cautious([](int flag) { return gbSuppressCautions = flag; }, 0);
    return parseLog(logTextOf(work));
}

Messages check(const Sample& sample, const std::function<void(const IBIS&)>& inspect)
{
    const Folder folder(sample);
    return messagesOf([&] {
        INIT();
        // TEST runs only if PARSE returns nonzero, but `inspect` runs either way and may meet the
        // record of a file that failed to parse.
        if (PARSE(folder.pathOf(sample.name()).c_str(), sample.type()))
            TEST(sample.type(), 0);
        if (inspect)
            inspect(*gpIbis);
        FINI();
    });
}

void expectSame(const Messages& given, const Messages& expected, std::source_location where)
{
    // Compares in order and by length, so a surplus or missing message fails as well. The failure
    // is reported at the caller's row, not here.
    if (!std::ranges::equal(given, expected, meets))
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "  expected:\n"
            << listed(expected) << "  given:\n"
            << listed(given);
}

void expectMessages(const std::vector<Case>& cases)
{
    for (const Case& row : cases) {
        // Names the row in any failure below. Such a failure doesn't end the loop, so the
        // remaining rows are still checked.
        SCOPED_TRACE(row.name);
        expectSame(check(row.sample), row.messages, row.where);
    }
}

} // namespace support
