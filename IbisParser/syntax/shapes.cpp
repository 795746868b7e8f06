#include "IbisParser/syntax/shapes.h"

#include <cstring>
#include <utility>

inline namespace ibis {

void readBareKeyword(const char* line, const char* label, const BareKeywordMessages& messages,
                     Place place)
{
    if (!CMN_EatKeyword(&line))
        lineBug(messages.noBracket, place);
    const Words rest(line);
    if (!rest)
        bug(messages.cannotSplit, label, place);
    else if (!rest.empty())
        lineError(messages.itemCount, rest.size() + 1, label, 1);
}

void readSingleKeyword(const char* text, const char* label, const SingleKeywordMessages& messages,
                       bool& found)
{
    if (std::exchange(found, true))
        lineError(messages.duplicate, label);
    else if (*text)
        lineError(messages.extraText, label);
}

bool readCount(const char* text, const CountMessages& messages, std::uint32_t& count,
               Message<> misplaced)
{
    if (!*text || count != 0) {
        lineError(*text ? messages.duplicate : messages.blank);
        return false;
    }
    lineError(misplaced);
    const NUMBER_RESULT result = CMN_StrToUI(text, &count);
    if (result == NUMBER_SUSPICIOUS)
        lineWarning(messages.suspicious);
    if (count == 0)
        lineError(result == NUMBER_UNREADABLE ? messages.unreadable : messages.zero);
    return true;
}

bool storeSectionName(const char* line, const SectionNameRule& rule, std::size_t limit, char* field,
                      Place place)
{
    if (!CMN_EatKeyword(&line) && rule.noBracket) {
        lineBug(rule.noBracket, rule.bracketLabel, place);
        return false;
    }
    const Words rest(line);
    if (!rest) {
        error(rule.cannotSplit);
        return false;
    }
    if (rest.empty()) {
        lineError(rule.missing);
        return false;
    }
    if (rest.size() > 1)
        lineError(rule.itemCount, rest.size(), rule.countLabel, 1);

    CMN_strncpy(field, rest[0], limit);
    if (std::strlen(rest[0]) > limit) {
        lineError(rule.tooLong, limit);
        if (!rule.checksCutName)
            return false;
    }
    if (isReservedWord(field))
        lineError(rule.reserved, field);
    return true;
}

NUMBER_RESULT readAssignment(const Words& line, const char* label,
                             const AssignmentMessages& messages, double& value)
{
    if (line.size() > 3)
        lineError(messages.itemCount, line.size(), label, 3);
    if (line.size() < 3 || !line.is(1, "=")) {
        lineError(messages.malformed, label);
        return NUMBER_UNREADABLE;
    }
    const NUMBER_RESULT result = CMN_Get_Value(line[2], &value);
    if (result == NUMBER_UNREADABLE)
        lineError(messages.badValue, label, line[2]);
    return result;
}

NUMBER_RESULT readAssignment(const Words& line, const char* label,
                             const AssignmentMessages& messages, Owned<double>& field, Place place)
{
    field = create<double>();
    if (field)
        return readAssignment(line, label, messages, *field);
    bug(messages.noMemory, place);
    return NUMBER_UNREADABLE;
}

const char* readSetting(const Words& line, const char* label, const SettingMessages& messages)
{
    if (line.size() == 2)
        return line[1];
    if (line.size() == 1)
        lineError(messages.missing, label);
    else if (messages.equalsSign && line.is(1, "="))
        lineError(messages.equalsSign, label);
    else
        lineError(messages.itemCount, line.size(), label, 2);
    return nullptr;
}

void checkCornerItems(const Words& line, int expected, const char* label,
                      const CornerItemMessages& messages)
{
    static constexpr const char* kColumns[] = {"typical", "minimum", "maximum"};
    if (line.empty() || line.size() > expected)
        lineError(messages.itemCount, line.size(), label, expected);
    else
        for (const char* column : std::span(kColumns).last(expected - line.size()))
            lineError(messages.columnMissing, column, label);
}

void checkColumnWords(const Words& header, std::span<const char* const> names, int required,
                      Message<"%s"> misplaced)
{
    for (int column = 0; const char* name : names) {
        const char* word = header[column];
        if (word ? !sameIgnoringCase(word, name) : column < required)
            lineError(misplaced, name);
        ++column;
    }
}

void readName(const char* item, const char* column, std::size_t limit, Message<> missing,
              char* field)
{
    if (item)
        CMN_SetStr(field, item, limit, column);
    else
        lineError(missing);
}

bool checkFileNameCharacters(const char* name, const FileNameMessages& messages)
{
    bool lawful = true;
    bool afterPeriod = false;
    for (const char c : std::string_view(name)) {
        if (isLower(c) || isDigit(c) || std::strchr("_^$~!#%&-{}()'`@", c))
            continue;
        if (c == '.' && !std::exchange(afterPeriod, true))
            continue;
        lawful = false;
        if (c == '.')
            lineError(messages.secondPeriod, name);
        else
            lineError(isUpper(c) ? messages.upperCase : messages.illegalCharacter, name, c);
    }
    return lawful;
}

} // namespace ibis
