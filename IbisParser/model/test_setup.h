// What [Test Data] and [Test Load] have in common: a type, and lines that name other sections.
#pragma once

#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

inline namespace ibis {

inline constexpr std::size_t kMaxTestName = 109;

/// Test_data_type and Test_load_type.
enum class TestType : int { NotGiven = 0, Invalid = 1, SingleEnded = 2, Differential = 3 };

/// How a section reports its lines "name word".
struct TestLineMessages {
    Message<"%s %s %d"> cannotSplit;
    Message<"%s %s"> repeated;
    SettingMessages setting;
    Message<"%s %d"> tooLong;
    Message<"%s %s"> reserved;
};

/// Reads the type of the section named `owner` from its whole line, split at blanks alone.
void readTestType(const char* line, const char* label, const char* owner,
                  const TestLineMessages& messages, TestType& field,
                  Place place = Place::current());

/// Reads the name of a model or test load into `field`, which holds `limit` + 1 characters.
void readTestReference(const Words& line, const char* owner, const TestLineMessages& messages,
                       std::size_t limit, char* field);

/// What a section asks of the model at one end of the test.
struct TestModelRule {
    bool (*isUnfit)(IO_TYPE);
    Message<"%s %d"> noIbis;
    Message<"%s"> noModels;
    Message<"%s %s"> unknown;
    Message<"%s %s"> unknownInverting;
    Message<"%s %s"> unfit;
    Message<"%s %s"> notOnDifferentialPin;
};

/// Checks a model and its inverting partner, where given, against the current record. A test is
/// no use of a model, so neither is marked as referenced.
void checkTestModels(const char* model, const char* inverting, const char* owner,
                     const TestModelRule& rule);

} // namespace ibis
