/*
 * Asks which differential pin uses a model and watches the roles that the question leaves on
 * models and selectors. The reader fills the global gpIbis, so the questions run after PARSE and
 * before FINI. Roles persist between questions on one file, which makes the order of the questions
 * part of each expected answer. The last test runs the normal checks instead and sees the roles
 * only through their messages.
 */
#include "IbisParser/component/pin.h"
#include "IbisParser/model/msel.h"
#include "IbisParser/syntax/differential_use.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

std::string receiver(const std::string& name)
{
    return "[Model] " + name +
           "\nModel_type Input\nVinl = 0.8\nVinh = 2\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA\n";
}

/// The selector ab on pin A, the selector bc on the inverting pin B, and the model d on the next
/// pair.
Sample selectedPairs()
{
    return inComponent("A a ab\nB b bc\nC c d\nD d d\n"
                       "[Diff Pin] inv_pin vdiff tdelay_typ\nA B 0.1 0\nC D 0.1 0")
        .plus("[Model Selector] ab\na x\nb x\n[Model Selector] bc\nb x\nc x\n" + receiver("a") +
              receiver("b") + receiver("c") + receiver("d"));
}

/// The messages of reading the file and putting `questions` in place of the whole-file checks.
Messages afterReading(const Sample& sample, const std::function<void()>& questions)
{
    const Folder folder(sample);
    return messagesOf([&] {
        INIT();
        PARSE(folder.pathOf(sample.name()).c_str(), sample.type());
        questions();
        FINI();
    });
}

/// The differential pin that uses the model, a colon, and the selectors that are now differential.
std::string ask(const char* name)
{
    MDL* model = gpIbis->models.find(name);
    const PIN* pin = nullptr;
    const bool used = CMPNT_IsDifferentialPinModel(model, &pin) != 0;
    // The question must leave the model differential exactly when a pin was found; pin is read
    // only in that case.
    EXPECT_EQ(model->differentialRole == DifferentialRole::Differential, used);
    std::string answer = std::string(used ? pin->name : "none") + ":";
    // The newer selector comes first in the list, so bc is named before ab.
    for (const MSEL& selector : gpIbis->selectors)
        if (selector.differentialRole == DifferentialRole::Differential)
            answer += std::string(" ") + selector.name;
    return answer;
}

GTEST_TEST(DifferentialRole, AQuestionMarksTheSelectorsThatItPasses)
{
    expectSame(afterReading(selectedPairs(),
                            [] {
                                // Pin A offers b through ab, so no selector is passed. ab lacks c
                                // and is marked on the way to bc on pin B; d, the model of pin C,
                                // lies behind both selectors.
                                EXPECT_EQ(ask("b"), "A:");
                                EXPECT_EQ(ask("c"), "B: ab");
                                EXPECT_EQ(ask("d"), "C: bc ab");
                            }),
               {});
    expectSame(afterReading(selectedPairs(),
                            [] {
                                // A model that no pair uses passes both selectors, and they are
                                // marked although nothing was found.
                                EXPECT_EQ(ask("rcv"), "none: bc ab");
                                // None of their models is differential yet, so this makes the
                                // selectors single-ended.
                                MSEL_TestList(gpIbis->selectors.head());
                                EXPECT_EQ(ask("a"), "A:");
                                EXPECT_EQ(ask("c"), "B: ab");
                            }),
               {});
}

GTEST_TEST(DifferentialRole, TheNewestComponentIsAskedFirst)
{
    const Sample sample = selectedPairs().plus(
        "[Component] NEW\n[Pin] signal_name model_name\nZ z d\n[Diff Pin] inv_pin vdiff "
        "tdelay_typ\n"
        "Y Z 0.1 0\n[Component] BARE\n[Diff Pin] inv_pin vdiff tdelay_typ\nA B 0.1 0");
    // BARE has a pair but no pins and so gives no match. NEW then answers before PART, whose pin C
    // also uses d. No selector is marked, as PART is not reached.
    afterReading(sample, [] { EXPECT_EQ(ask("d"), "Z:"); });
}

GTEST_TEST(DifferentialRole, NeedsAComponent)
{
    const Sample sample("part.ibs", "[IBIS Ver] 5.0\n[File Name] part.ibs\n[File Rev] 1\n" +
                                        receiver("a") + "[End]\n");
    expectSame(afterReading(sample, [] { EXPECT_EQ(ask("a"), "none:"); }), {B(547)});
}

GTEST_TEST(DifferentialRole, IsSetBeforeThePinsAreChecked)
{
    const auto withPin = [](const char* row) { return selectedPairs().after("D d d", row); };
    // Model a is differential only because pin A can select it, yet that is enough to report the
    // single pin E. For mix it is enough that d is paired, though rcv is not.
    expectMessages({
        {"pairs alone", selectedPairs(), {}},
        {"a selected model on a single pin", withPin("E e a"), {C(611, "Pin E is not")}},
        {"a selector on a single pin", withPin("E e bc"), {C(609, "Model Selector bc")}},
        {"a selector that begins with a paired model",
         withPin("E e mix").plus("[Model Selector] mix\nd x\nrcv x"),
         {W(4023), C(609, "mix")}},
        {"a second pin of a paired name", withPin("D d d"), {E(606), C(611, "Pin D")}},
    });
}

} // namespace
