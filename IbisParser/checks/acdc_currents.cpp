// The AC/DC checks that read a table as it stands: ISSO, clamp and open-ended currents.

#include "IbisParser/checks/acdc.h"
#include "IbisParser/common/errlog.h"
#include "IbisParser/model/mdl.h"

#include <cmath>

namespace {

// Looks up currents in a model's tables and reports those that contradict its rails or its type.
// The ISSO check first settles both rails for one process, then reads the ISSO and the drive table
// of each transistor at 0 V or at the distance between the rails; it only warns and returns
// nothing. The clamp and open-ended checks go through the corners themselves and return 1 or 0,
// which acdc_CheckModel folds into its result.
constexpr double kSameCurrent = 1e-6; ///< relative
constexpr double kNoCurrent = 1e-9;

// A supply-side table is measured down from its rail, so one negative voltage serves both clamps:
// with a 3.3 V rail, a pin at 4.8 V is read at 3.3 - 4.8 = -1.5 V.
constexpr double kClampTestVoltage = -1.5;
constexpr double kMaxClampCurrent = 10;

/// One of the two transistors of an output stage, with the table that says how it weakens.
struct IssoSide {
    Owned<CRV> MDL::* isso;
    Owned<CRV> MDL::* drive;
    const char* issoName;
    const char* driveName;
    const char* oppositeRail; ///< where the pin is held
};

constexpr IssoSide kPullupSide{&MDL::issoPullup, &MDL::pullup, "ISSO_PU", "Pullup", "Pulldown"};
constexpr IssoSide kPulldownSide{&MDL::issoPulldown, &MDL::pulldown, "ISSO_PD", "Pulldown",
                                 "Pullup"};

/// A corner that is NA has the typical value. A keyword that is missing is absent.
Value railOf(const Owned<RNG>& keyword, Process process)
{
    if (!keyword)
        return {};
    const Value corner = columnOf(*keyword, process);
    return corner.isNA() && keyword->typ.isNumber() ? keyword->typ : corner;
}

Value upperRailOf(const MDL& model, Process process)
{
    const Value reference = railOf(model.pullupReference, process);
    // At the typical corner, anything but a number gives way to the voltage range. At the other
    // two only an absent reference does; one that is NA there and in its typical value stays NA,
    // and acdc_checkIsso then skips the process.
    const bool useSupply = process == PROCESS_TYP ? !reference.isNumber() : reference.isAbsent();
    return useSupply ? railOf(model.voltageRange, process) : reference;
}

/// Ground stands in at the minimum and the maximum only.
Value lowerRailOf(const MDL& model, Process process)
{
    const Value reference = railOf(model.pulldownReference, process);
    const bool useGround = process != PROCESS_TYP && reference.isAbsent();
    return useGround ? Value{0, VALUE_STATUS::Number} : reference;
}

// Null when the lookup left that corner empty or the process is not in kProcesses, so test the
// result before reading it.
Owned<double> currentAt(const CRV* curve, Process process, double voltage)
{
    Owned<double> currents[std::size(kCorners)];
    CRV_GetRefValCurrent(curve, &currents[kTyp], &currents[kMin], &currents[kMax], voltage);
    for (const Corner corner : kCorners)
        if (kProcesses[corner] == process)
            return std::move(currents[corner]);
    return nullptr;
}

/// Each table is measured from its own rail, so in both the opposite rail lies at `supply`.
void checkIssoSide(const MDL& model, Process process, const IssoSide& side, double oppositeRail,
                   double supply)
{
    const CRV* isso = (model.*side.isso).get();
    const CRV* drive = (model.*side.drive).get();
    if (qry_RngpIsBad(firstRowOf(isso), process) || qry_RngpIsBad(firstRowOf(drive), process))
        return;
    const char* corner = wordOf(process, kCornerWords);

    const Owned<double> undisturbed = currentAt(isso, process, 0);
    const Owned<double> full = currentAt(drive, process, supply);
    // The tolerance scales with the ISSO current: 50 mA may differ by 50 nA, while 0 allows no
    // difference.
    if (undisturbed && full &&
        std::abs(*full - *undisturbed) > std::abs(*undisturbed) * kSameCurrent)
        warning(msg::acdc::IssoDiffers, model.name, corner, side.issoName, *undisturbed,
                side.driveName, *full, oppositeRail);

    // The expected current is 0 here, which leaves nothing to scale a tolerance by, so the limit
    // is an absolute 1 nA.
    const Owned<double> collapsed = currentAt(isso, process, supply);
    if (collapsed && std::abs(*collapsed) > kNoCurrent)
        warning(msg::acdc::IssoNotZero, model.name, corner, side.issoName, *collapsed,
                side.oppositeRail, oppositeRail, supply);
}

/// The error for the first table that conducts although the type has no such transistor.
Message<"%s"> judgeOpenEnd(const MDL& model)
{
    // The order decides what is reported: an open drain with current in both pullup tables gets
    // only the error for the first.
    if (isOpenDrain(model.type) && acdc_CurrentNotZero(model.pullup.get()))
        return msg::acdc::PullupInOpenDrain;
    if (isOpenDrain(model.type) && acdc_CurrentNotZero(model.issoPullup.get()))
        return msg::acdc::IssoPullupInOpenDrain;
    if (isOpenSource(model.type) && acdc_CurrentNotZero(model.pulldown.get()))
        return msg::acdc::PulldownInOpenSource;
    if (isOpenSource(model.type) && acdc_CurrentNotZero(model.issoPulldown.get()))
        return msg::acdc::IssoPulldownInOpenSource;
    return {};
}

} // namespace

void acdc_checkIsso(const MDL* model, Process process)
{
    const Value upper = upperRailOf(*model, process);
    const Value lower = lowerRailOf(*model, process);
    if (!upper.isNumber() || !lower.isNumber())
        return;
    // The pullup works against the lower rail, the pulldown against the upper. With rails at 0 V
    // and 3.3 V, ISSO_PU at 0 V is compared with the pullup at 3.3 V, where the pin is at 0 V.
    checkIssoSide(*model, process, kPullupSide, lower.value, upper.value - lower.value);
    checkIssoSide(*model, process, kPulldownSide, upper.value, upper.value - lower.value);
}

int acdc_CheckShuntCurrents(const MDL* model)
{
    const auto check = [model](const Owned<CRV>& clamp, const char* table) {
        return acdc_CurrentNotExcessive(clamp.get(), model->name, table, kClampTestVoltage,
                                        kMaxClampCurrent);
    };
    int passed = check(model->gndClamp, "GND_Clamp");
    // Both clamps are checked even if the first fails, so each gets its own warning.
    passed &= check(model->powerClamp, "POWER_Clamp");
    return passed;
}

int acdc_CurrentNotExcessive(const CRV* curve, const char* model, const char* table, double voltage,
                             double limit)
{
    int passed = 1;
    for (const Process process : kProcesses) {
        double current = 0;
        // A process for which qry_Y finds no current passes, and so does a current of exactly
        // `limit`.
        if (qry_Y(curve, process, &current, voltage) && std::abs(current) > limit) {
            warning(msg::acdc::ExtremeCurrent, model, qry_ProcessString(process), table, current,
                    voltage);
            passed = 0;
        }
    }
    return passed;
}

int acdc_CheckOpenEndedCurrents(const MDL* model)
{
    const Message<"%s"> finding = judgeOpenEnd(*model);
    error(finding, model->name);
    return !finding;
}

int acdc_CurrentNotZero(const CRV* curve)
{
    // There is no tolerance: even 1 pA counts, provided that the row's voltage is a number too.
    for (const RNGP& row : each(firstRowOf(curve)))
        for (const Corner corner : kCorners)
            if (row.x.isNumber() && row.y[corner].isNumber() && row.y[corner].value != 0)
                return 1;
    return 0;
}
