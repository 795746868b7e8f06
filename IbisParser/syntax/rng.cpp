/*
 * Reads the typical, minimum and maximum columns of a line into a new range and checks how they
 * relate. Wrong columns are reported, but the range is still handed over.
 */
#include "IbisParser/syntax/rng.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

int RNG_ParseRange(const char* text, const char* keyword, Owned<RNG>* range)
{
    require(range);
    const Words items(text);
    if (!items) {
        lineBug(msg::rng::CannotSplit, keyword, here());
        return 0;
    }
    checkCornerItems(items, 3, keyword, {msg::rng::ColumnMissing, msg::rng::WrongItemCount});

    *range = create<RNG>();
    if (!*range) {
        bug(msg::rng::NoMemory, here());
        return 0;
    }
    bool readable = true;
    // `&=` does not stop at the first bad column, so the others are still read and reported.
    for (int item = 0; const Corner corner : kCorners)
        readable &= readColumn(items[item++], keyword, kCornerWords[corner], (**range)[corner]);
    if (isTypicalOutside(**range))
        lineWarning(msg::rng::TypicalOutside);
    return readable;
}

void RNG_Free(RNG* range)
{
    destroy(range);
}

void ibis::readRange(const char* text, const char* keyword, Message<> typicalIsNA,
                     Owned<RNG>& range)
{
    RNG_ParseRange(text, keyword, &range);
    if (range && range->typ.isNA())
        lineError(typicalIsNA);
}

// The comparisons are strict. With 5 and 1 as minimum and maximum, a typical 3 or 5 passes and 6
// is outside.
bool ibis::isTypicalOutside(const RNG& range)
{
    const auto& [typ, min, max] = range;
    return typ.isNumber() && min.isNumber() && max.isNumber() &&
           ((typ.value < min.value && typ.value < max.value) ||
            (typ.value > min.value && typ.value > max.value));
}
