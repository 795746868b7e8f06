// The shapes of line that recur throughout IBIS. Each module reports them under codes of its own,
// so a shape takes the module's messages as data; one that is left empty is not given.
// `label` is how the messages name the keyword or sub-parameter.
#pragma once

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/list.h"
#include "IbisParser/common/number.h"
#include "IbisParser/common/text.h"
#include "IbisParser/common/words.h"
#include "IbisParser/syntax/keyword.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <string_view>

inline namespace ibis {

// ---- Tables of names

/// The row of a table whose field `name` is exactly `word`; null for none, and for a null word.
template <class Table>
auto findRow(const Table& table, const char* word)
{
    const auto row = std::ranges::find_if(
        table, [word](const auto& candidate) { return word && sameText(candidate.name, word); });
    return row == std::ranges::end(table) ? nullptr : &*row;
}

/// The row of a table whose field `key` is `key`, or null.
template <class Table>
auto findRow(const Table& table, Key key)
{
    const auto row = std::ranges::find(table, key, &std::ranges::range_value_t<Table>::key);
    return row == std::ranges::end(table) ? nullptr : &*row;
}

// ---- A line whose section is not open

struct OrphanMessages {
    Message<> keyword;
    Message<> data;
};

inline void reportOrphan(LINE_TYPE type, const OrphanMessages& messages)
{
    lineError(type == LINE_TYPE::Keyword ? messages.keyword : messages.data);
}

// ---- A keyword with nothing after it:  [Ramp]

struct BareKeywordMessages {
    Message<"%s %d"> noMemory;
    Message<"%s %d"> noBracket;
    Message<"%s %s %d"> cannotSplit;
    Message<"%d %s %d"> itemCount;
};

void readBareKeyword(const char* line, const char* label, const BareKeywordMessages& messages,
                     Place place = Place::current());

/// Puts an empty record in place of what `field` held, and reads the keyword line that opens it.
/// False, with no record, when memory ran out.
template <class T>
bool openRecord(const char* line, const char* label, const BareKeywordMessages& messages,
                Owned<T>& field, Place place = Place::current())
{
    field = create<T>();
    if (field)
        readBareKeyword(line, label, messages, place);
    else
        bug(messages.noMemory, place);
    return field != nullptr;
}

// ---- A keyword with nothing after it, once in its section:  [End Package Model]

struct SingleKeywordMessages {
    Message<"%s"> duplicate;
    Message<"%s"> extraText;
};

/// Marks the keyword as `found`. `text` is what follows it on its line.
void readSingleKeyword(const char* text, const char* label, const SingleKeywordMessages& messages,
                       bool& found);

// ---- A keyword with a count:  [Number Of Pins] 48

struct CountMessages {
    Message<> blank;
    Message<> duplicate;
    Message<> suspicious;
    Message<> unreadable;
    Message<> zero;
};

/// Reads the text that follows the keyword into a count that is still 0. False when the text is
/// blank or the count was set before; else `misplaced` comes first, and the result is true.
bool readCount(const char* text, const CountMessages& messages, std::uint32_t& count,
               Message<> misplaced = {});

// ---- A keyword with the name of its section:  [Model] name

struct SectionNameRule {
    const char* bracketLabel;
    const char* countLabel;
    Message<"%s %s %d"> noBracket;
    Message<> cannotSplit;
    Message<> missing;
    Message<"%d %s %d"> itemCount;
    Message<"%d"> tooLong;
    Message<"%s"> reserved;
    Message<"%s"> taken;
    bool checksCutName = false;
};

/// Stores the name in `field`, cut to `limit`. True when it is to be checked against the others.
bool storeSectionName(const char* line, const SectionNameRule& rule, std::size_t limit, char* field,
                      Place place);

/// Names the newest record of `list`.
template <class T>
void readSectionName(const char* line, const SectionNameRule& rule, std::size_t limit, T& record,
                     NamedList<T>& list, Place place = Place::current())
{
    const bool checked =
        storeSectionName(line, rule, std::min(limit, sizeof record.name - 1), record.name, place);
    if (list.enroll(record) > 0 && checked)
        lineError(rule.taken, record.name);
}

// ---- name = number

struct AssignmentMessages {
    Message<"%s %d"> noMemory;
    Message<"%s"> malformed;
    Message<"%d %s %d"> itemCount;
    Message<"%s %s"> badValue;
};

/// `line` was split with '='. A malformed line is unreadable and leaves `value` as it was; whether
/// a suspicious number is worth a warning is up to the caller.
NUMBER_RESULT readAssignment(const Words& line, const char* label,
                             const AssignmentMessages& messages, double& value);

/// As above, into a new value: it counts as given, as 0, even when the line is malformed.
NUMBER_RESULT readAssignment(const Words& line, const char* label,
                             const AssignmentMessages& messages, Owned<double>& field,
                             Place place = Place::current());

// ---- name word

struct SettingMessages {
    Message<"%s"> missing;
    Message<"%s"> equalsSign; ///< for "name = word"; without it, that is a wrong item count
    Message<"%d %s %d"> itemCount;
    Message<"%s %s %s"> wrongCase;
    Message<"%s %s"> unknown;
};

/// The second of exactly two items; null after a message.
const char* readSetting(const Words& line, const char* label, const SettingMessages& messages);

/// A row of a table of enumerated values.
template <class E>
struct Choice {
    const char* name;
    E value;
};

/// Stores the value of the row that `word` spells exactly. A word that is right but for its case
/// is reported with the right spelling; `field` then stays as it was.
template <class Table, class E>
void choose(const char* word, const char* label, const Table& table,
            const SettingMessages& messages, E& field)
{
    for (const auto& row : table) {
        if (!sameIgnoringCase(row.name, word))
            continue;
        if (sameText(row.name, word))
            field = row.value;
        else
            lineError(messages.wrongCase, label, word, row.name);
        return;
    }
    lineError(messages.unknown, label, word);
}

/// A setting whose word comes from a table.
template <class Table, class E>
void readChoice(const Words& line, const char* label, const Table& table,
                const SettingMessages& messages, E& field)
{
    if (const char* word = readSetting(line, label, messages))
        choose(word, label, table, messages, field);
}

// ---- ... typ min max

struct CornerItemMessages {
    Message<"%s %s"> columnMissing;
    Message<"%d %s %d"> itemCount;
};

/// Judges the item count of a line that ends in the three corners and should have `expected`.
void checkCornerItems(const Words& line, int expected, const char* label,
                      const CornerItemMessages& messages);

/// What follows the sub-parameter `name` that begins the line.
inline const char* afterName(const char* line, std::string_view name)
{
    return skipWhitespace(line) + name.size();
}

// ---- A header of column words:  [Diff Pin] inv_pin vdiff tdelay_typ

/// Reports each of `names` that does not stand in its place, ignoring case. The first `required`
/// must be there; the others are checked only where the header has a word.
void checkColumnWords(const Words& header, std::span<const char* const> names, int required,
                      Message<"%s"> misplaced);

// ---- A name in a column of a row

/// Stores the item as CMN_SetStr does, or gives `missing` for a null one.
void readName(const char* item, const char* column, std::size_t limit, Message<> missing,
              char* field);

// ---- A file name inside a file

struct FileNameMessages {
    Message<"%s %c"> upperCase;
    Message<"%s %c"> illegalCharacter;
    Message<"%s"> secondPeriod;
};

/// Reports each character that a DOS name in lower case cannot have. True when there is none.
bool checkFileNameCharacters(const char* name, const FileNameMessages& messages);

} // namespace ibis
