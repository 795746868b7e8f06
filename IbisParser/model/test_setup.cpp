/*
 * Shared steps for sections that describe a test: reading the type, reading the name of another
 * section, and checking the named models. The callers supply the messages and the rule for an
 * unfit model. The readers fill fields of the caller's record while lines arrive, and the model
 * check looks the names up in the current record later.
 */
#include "IbisParser/model/test_setup.h"

#include "IbisParser/syntax/differential_use.h"
#include "IbisParser/syntax/ibis_record.h"

#include <cstring>

namespace {

constexpr Choice<TestType> kTestTypes[] = {
    {"Single_ended", TestType::SingleEnded},
    {"Differential", TestType::Differential},
};

/// Null for a model that is not given or not defined.
MDL* checkTestModel(const char* name, const char* owner, Message<"%s %s"> unknown,
                    const TestModelRule& rule)
{
    if (!*name)
        return nullptr;
    MDL* model = gpIbis->models.find(name);
    if (!model)
        error(unknown, name, owner);
    else if (rule.isUnfit(model->type))
        warning(rule.unfit, name, owner);
    return model;
}

} // namespace

void ibis::readTestType(const char* line, const char* label, const char* owner,
                        const TestLineMessages& messages, TestType& field, Place place)
{
    if (field != TestType::NotGiven)
        return lineError(messages.repeated, label, owner);
    // Marks the type as given even if the setting turns out to be unknown, so a second line is
    // reported as a repeat.
    field = TestType::Invalid;
    // The type is a word of its own: an "=" glued to a word stays part of it.
    const Words items(line);
    if (!items)
        return bug(messages.cannotSplit, label, place);
    readChoice(items, label, kTestTypes, messages.setting, field);
}

void ibis::readTestReference(const Words& line, const char* owner, const TestLineMessages& messages,
                             std::size_t limit, char* field)
{
    if (*field)
        return lineError(messages.repeated, line[0], owner);
    // Without a usable setting the field stays empty, so a later line can still fill it.
    const char* name = readSetting(line, line[0], messages.setting);
    if (!name)
        return;
    // The name is stored before it is judged, so a reserved or overlong one still counts as given.
    CMN_strncpy(field, name, limit);
    if (std::strlen(name) > limit)
        lineError(messages.tooLong, line[0], limit);
    else if (isReservedWord(name))
        lineError(messages.reserved, line[0], name);
}

void ibis::checkTestModels(const char* model, const char* inverting, const char* owner,
                           const TestModelRule& rule)
{
    if (!gpIbis)
        return bug(rule.noIbis, here());
    // One message replaces an unknown-model message for each name.
    if (gpIbis->models.empty())
        return error(rule.noModels, owner);

    checkTestModel(model, owner, rule.unknown, rule);
    MDL* partner = checkTestModel(inverting, owner, rule.unknownInverting, rule);
    // Only the inverting model must sit on a differential pin. The partner is null when it is not
    // given or already reported as unknown.
    if (partner && !CMPNT_IsDifferentialPinModel(partner, nullptr))
        warning(rule.notOnDifferentialPin, inverting, owner);
}
