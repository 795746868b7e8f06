// A reader test is a row: a small change to a valid file, and the messages that must follow.
//
//     expectMessages({
//         {"a pin listed twice", withPins("1 A drv"), {E(606, "Duplicate Pin '1'.")}},
//     });
#pragma once

#include "IbisParser/IbisParser.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

struct IBIS;

namespace support {

// ---- Files

/// A file to check, with the files that lie beside it. Each change returns a changed copy, and
/// throws unless its anchor occurs exactly once.
class Sample {
public:
    /// The extension of `name` gives the file type.
    Sample(std::string name, std::string text);

    Sample replace(std::string_view anchor, std::string_view text) const;

    /// Removes the whole lines that the anchor touches.
    Sample without(std::string_view anchor) const;

    /// Puts `lines` before the first, or after the last, line that the anchor touches.
    Sample before(std::string_view anchor, std::string_view lines) const;
    Sample after(std::string_view anchor, std::string_view lines) const;

    /// Puts `lines` before [End].
    Sample plus(std::string_view lines) const { return before("[End]", lines); }

    Sample version(std::string_view version) const;
    Sample beside(const std::string& name, std::string text) const;

    const std::string& name() const { return name_; }
    const std::string& text() const { return files_.at(name_); }
    const std::map<std::string, std::string>& files() const { return files_; }
    FILE_TYPE type() const;

private:
    std::size_t find(std::string_view anchor) const;
    Sample spliced(std::size_t from, std::size_t to, std::string_view text) const;

    std::string name_;
    std::map<std::string, std::string> files_;
};

/// "part.ibs", version 5.0, which passes with no message: the component PART, whose pins 1 to 4 are
/// on drv, rcv, POWER and GND; the Input model rcv; and last the Output model drv, a linear 50 ohm
/// driver on 3 V. Its text is in reader_case.cpp.
Sample valid();

/// The valid file with more rows in its [Pin] table.
Sample withPins(std::string_view rows);

/// The valid file with more lines at the end of its component.
Sample inComponent(std::string_view lines);

/// The valid file with a last model `m`, which pin 5 uses: `lines` follow its [Model] line.
Sample withModel(std::string_view lines);

/// A file of the repository, with the files that lie beside it.
Sample repositoryFile(const std::string& path);

/// `count` lines, made from the numbers 0 to count - 1.
std::string numberedLines(int count, const std::function<std::string(int)>& line);

/// A folder that holds the files of a sample for as long as it lives.
class Folder {
public:
    Folder();
    explicit Folder(const Sample& sample);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    /// With the separators of the platform.
    std::string pathOf(const std::string& name) const;
    void write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path path_;
};

// ---- Messages

/// A message of the log. As an expectation, `text` is a piece that it must hold.
struct Logged {
    char level;
    int code;
    std::string text;
    std::optional<int> line;

    /// Expects this line number too.
    Logged at(int number) const { return {level, code, text, number}; }
};

using Messages = std::vector<Logged>;

std::ostream& operator<<(std::ostream& out, const Logged& message);

// Program bug, error, warning, caution and note.
Logged B(int code, std::string text = {});
Logged E(int code, std::string text = {});
Logged W(int code, std::string text = {});
Logged C(int code, std::string text = {});
Logged N(int code, std::string text = {});

/// What `work` writes to the log, as it is.
std::string logTextOf(const std::function<void()>& work);

/// The messages that `work` gives, cautions included.
Messages messagesOf(const std::function<void()>& work);

/// The messages of INIT, PARSE, TEST and FINI. `inspect` sees the record before FINI.
Messages check(const Sample& sample, const std::function<void(const IBIS&)>& inspect = {});

void expectSame(const Messages& given, const Messages& expected,
                std::source_location where = std::source_location::current());

struct Case {
    const char* name;
    Sample sample;
    Messages messages;
    std::source_location where = std::source_location::current();
};

/// Each case must give exactly its messages, in their order.
void expectMessages(const std::vector<Case>& cases);

/// Turns one of the reader's settings away from its start for a scope.
class Setting {
public:
    Setting(int (*set)(int), int flag) : set_(set), flag_(flag) { set_(flag_); }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { set_(!flag_); }

private:
    int (*set_)(int);
    int flag_;
};

} // namespace support
