/*
 * Builds up the blocks of a [Series MOSFET] list and checks them. SMOS_New appends a block and
 * remembers it, SMOS_ReceiveLine feeds it the Vds line and then table rows, and SMOS_Fini checks
 * it and forgets it. SMOS_TestList needs none of this state and compares the voltages across a
 * finished list.
 */
#include "IbisParser/model/smos.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/position.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/shapes.h"

#include <cmath>
#include <set>

namespace {

SMOS* gCurrentSmos = nullptr;
bool gbFirstLine = false;
std::uint64_t gCurrentSmosBeginLine = 0;
const PerRead perRead{gCurrentSmos, gbFirstLine, gCurrentSmosBeginLine};

constexpr std::size_t kMaxBlocks = 100;
constexpr double kSameVds = 1e-9;

constexpr BareKeywordMessages kKeywordLine{
    .noBracket = msg::smos::ShouldNotBeHere,
    .cannotSplit = msg::smos::CannotSplit,
    .itemCount = msg::smos::WrongItemCount,
};

constexpr AssignmentMessages kVdsLine{
    .noMemory = msg::smos::NoMemory,
    .malformed = msg::smos::InvalidLine,
    .itemCount = msg::smos::WrongItemCount,
    .badValue = msg::smos::InvalidValue,
};

void readVds(const char* line, SMOS& block)
{
    const Words items(line, '=');
    if (!items)
        lineBug(msg::smos::CannotSplit, "Vds", here());
    else if (!items.is(0, "Vds"))
        lineError(msg::smos::UnknownLine);
    else if (block.vds)
        lineError(msg::smos::VdsRepeated);
    else
        readAssignment(items, "Vds", kVdsLine, block.vds);
}

bool hasFiniteVds(const SMOS& block)
{
    return block.vds && std::isfinite(*block.vds);
}

} // namespace

int SMOS_New(const char* line, List<SMOS>* list, SMOS** block)
{
    require(line && list && block);
    // The list owns the block and gCurrentSmos only points into it, so the list must outlive the
    // reading. After a failure both pointers are null and the lines that follow are dropped.
    Owned<SMOS> created = create<SMOS>();
    *block = gCurrentSmos = created ? &list->append(std::move(created)) : nullptr;
    if (!*block) {
        bug(msg::smos::NoMemory, here());
        return 0;
    }
    // The 101st block is reported, yet it stays in the list and is read like the others.
    if (list->size() > kMaxBlocks)
        lineError(msg::smos::TooMany);
    readBareKeyword(line, "[Series_MOSFET]", kKeywordLine);
    gCurrentSmosBeginLine = PARSE_GetLineNum();
    gbFirstLine = true;
    return 1;
}

void SMOS_ReceiveLine(const char* line)
{
    require(line);
    if (!gCurrentSmos)
        return;
    // The flag is cleared before the line is read, so a malformed first line still uses up the
    // place of Vds and the next one goes to the table.
    if (std::exchange(gbFirstLine, false))
        readVds(line, *gCurrentSmos);
    else if (gCurrentSmos->table)
        CRV_ReceiveLine(line, gCurrentSmos->table.get(), "Series_MOSFET");
}

void SMOS_Fini(const MDL* model, KEYWORD_ID keyword)
{
    require(model);
    const SMOS* block = std::exchange(gCurrentSmos, nullptr);
    if (!block)
        return;
    if (!block->vds)
        error(msg::smos::VdsMissing, model->name, gCurrentSmosBeginLine);
    else if (*block->vds < 0)
        error(msg::smos::VdsNegative, model->name, gCurrentSmosBeginLine);
    if (block->table)
        CRV_Fini(model->name, model->type, keyword, block->table.get(), "Series_MOSFET", "Model");
}

void SMOS_FreeList(SMOS* list)
{
    destroyChain(list);
}

void SMOS_TestList(const SMOS* list, const char* model, const char* state)
{
    require(list && model && state);
    // Holds the voltages of blocks not yet visited, so a pair is reported once: with 1.0, 1.0 and
    // 2.0 the first block meets the second, which then meets nothing. NaN is kept out because it
    // would break the ordering of the set.
    std::multiset<double> later;
    for (const SMOS& block : each(list))
        if (hasFiniteVds(block))
            later.insert(*block.vds);

    for (const SMOS& block : each(list)) {
        if (!hasFiniteVds(block))
            continue;
        const double vds = *block.vds;
        // Erasing by iterator removes one entry. Erasing by value would also remove later blocks
        // with an equal Vds and hide the pair.
        later.erase(later.find(vds));
        for (const double other : std::ranges::subrange(later.lower_bound(vds - kSameVds),
                                                        later.upper_bound(vds + kSameVds)))
            if (std::abs(vds - other) < kSameVds)
                error(msg::smos::SameVds, model, state, vds);
    }
}
