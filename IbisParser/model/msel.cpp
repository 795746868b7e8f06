/*
 * Reads the model selectors, each a named list of models with descriptions, and later checks them
 * against the models of the file. MSEL_Init adds an empty selector to the IBIS record,
 * MSEL_ReceiveLine fills in its name and entries, and MSEL_Fini checks how many entries came.
 * MSEL_TestList looks up the names, so the models must have been read by then. The other functions
 * work on the linked list of selectors.
 */
#include "IbisParser/model/msel.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/syntax/differential_use.h"
#include "IbisParser/syntax/ibis_record.h"
#include "IbisParser/syntax/shapes.h"

#include <cstring>

namespace {

// Borrowed from the IBIS record, which takes ownership in MSEL_Init. It is null if the selector
// could not be made, and its lines are then reported as orphans.
MSEL* gCurrentMsel = nullptr;
Key gCurrentKeyword = Key::NOT_KEY;
const PerRead perRead{gCurrentMsel, gCurrentKeyword};

constexpr SectionNameRule kSelectorName{
    .countLabel = "Model Selector",
    .cannotSplit = msg::msel::CannotSaveName,
    .missing = msg::msel::NameMissing,
    .itemCount = msg::msel::WrongItemCount,
    .tooLong = msg::msel::NameTooLong,
    .reserved = msg::msel::NameReserved,
    .taken = msg::msel::NameTaken,
    .checksCutName = true,
};

void readKeywordLine(MSEL& selector, Key keyword, const char* line)
{
    // Stored even for a keyword that does not belong here, which makes readModelLine refuse the
    // data lines below it.
    gCurrentKeyword = keyword;
    if (keyword == Key::MODEL_SELECTOR)
        readSectionName(line, kSelectorName, modelNameLimit(), selector, gpIbis->selectors);
    else
        lineBug(msg::msel::IllegalKeyword, here());
}

void fillEntry(MSEL_MODEL& entry, const char* name, const char* description)
{
    // A name that is too long is reported and then cut to the limit, so the entry is still kept.
    if (std::strlen(name) > modelNameLimit())
        lineError(msg::msel::ModelNameTooLong, modelNameLimit());
    copyText(entry.name, name, modelNameLimit());
    if (isNA(entry.name))
        lineError(msg::msel::ModelIsNA);

    // Name and description share one line length: a stored name of 20 characters leaves
    // kMaxSelectorLine less 20 for the description. The subtraction is unsigned, so the name limit
    // must not exceed kMaxSelectorLine.
    const std::size_t room = kMaxSelectorLine - std::strlen(entry.name);
    if (std::strlen(description) > room)
        lineError(msg::msel::DescriptionTooLong, description, room);
    copyText(entry.description, description, room);
}

void readModelLine(MSEL& selector, const char* line)
{
    if (gCurrentKeyword != Key::MODEL_SELECTOR)
        return lineError(msg::msel::OrphanData);
    const Words items(line);
    if (!items)
        return lineBug(msg::msel::CannotSplit, "Model Selector Sub-Parameter", here());
    if (items.empty())
        return lineError(msg::msel::ModelMissing);
    // There is no return here: a model without a description is an error, but it still becomes an
    // entry.
    if (items.size() == 1)
        lineError(msg::msel::WrongItemCount, 1, "Model Selector", 2);

    Owned<MSEL_MODEL> entry = create<MSEL_MODEL>();
    if (!entry)
        return lineError(msg::msel::CannotCreateEntry);
    // The description comes from the raw line because it may have several words, which `items`
    // holds only in pieces.
    fillEntry(*entry, items[0], afterFirstWord(line));

    MSEL_MODEL& added = selector.entries.append(std::move(entry));
    // The count from enroll sets the number of messages, so a count of 2 reports the same name
    // twice. The duplicate stays in the list.
    for (int earlier = selector.entries.enroll(added); earlier > 0; --earlier)
        lineError(msg::msel::DuplicateModel, added.name);
}

/// The role of an entry's model, which is marked as used. Whatever is no model is single-ended.
DifferentialRole useEntry(const MSEL_MODEL& entry, const MSEL& selector)
{
    // A reserved word names no model, so it is let through without a lookup. If the file has no
    // models at all, it goes on to the lookup like any other name.
    if (gpIbis && !gpIbis->models.empty() && isReservedWord(entry.name))
        return DifferentialRole::SingleEnded;
    const MDL* model = useModel(entry.name);
    if (!model)
        error(msg::msel::UnknownModel, entry.name, selector.name);
    return model && model->differentialRole == DifferentialRole::Differential
               ? DifferentialRole::Differential
               : DifferentialRole::SingleEnded;
}

void checkSelector(MSEL& selector)
{
    if (!gpIbis)
        bug(msg::msel::NoIbis, here());
    // A selector and a model must not share a name, so finding a model under the selector's name
    // is the error here.
    if (useModel(selector.name))
        error(msg::msel::NameOfModel, selector.name);

    // The first entry sets the role of the selector, and each later one is compared with it.
    // Entries that are single-ended, differential and single-ended give one warning, for the
    // second. A selector without entries stays single-ended.
    selector.differentialRole = DifferentialRole::SingleEnded;
    for (const MSEL_MODEL& entry : selector.entries) {
        const DifferentialRole role = useEntry(entry, selector);
        if (&entry == selector.entries.head())
            selector.differentialRole = role;
        else if (role != selector.differentialRole)
            warning(role == DifferentialRole::Differential
                        ? msg::msel::DifferentialAmongSingleEnded
                        : msg::msel::SingleEndedAmongDifferential,
                    entry.name, selector.name);
    }
}

} // namespace

void MSEL_Init()
{
    if (!gpIbis)
        return lineBug(msg::msel::NoIbisAtKeyword, here());
    Owned<MSEL> selector = create<MSEL>();
    // A failure to create the selector and a failure to add it both end in null, so one message
    // below covers the two.
    gCurrentMsel = selector ? IBIS_AddMsel(gpIbis, std::move(selector)) : nullptr;
    if (!gCurrentMsel)
        lineError(msg::msel::CannotCreate);
}

void MSEL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text)
{
    require(text);
    if (!gCurrentMsel)
        reportOrphan(type, {msg::msel::OrphanKeyword, msg::msel::OrphanData});
    else if (type == LINE_TYPE::Keyword)
        readKeywordLine(*gCurrentMsel, keyword, text);
    else if (type == LINE_TYPE::Data)
        readModelLine(*gCurrentMsel, text);
    else
        lineBug(msg::msel::IllegalLineType, here());
}

void MSEL_Fini()
{
    if (!gCurrentMsel)
        return;
    // An empty selector is an error. One with a single model offers no choice, which is only worth
    // a warning.
    if (gCurrentMsel->entries.empty())
        error(msg::msel::NoModels, gCurrentMsel->name);
    else if (gCurrentMsel->entries.size() == 1)
        warning(msg::msel::OneModel, gCurrentMsel->name);
}

void MSEL_AddLink(MSEL* selector, MSEL* next)
{
    require(selector);
    selector->next = next;
}

int MSEL_FreeList(MSEL* list)
{
    destroyChain(list);
    return 1;
}

int MSEL_NameExists(const char* name, const MSEL* list)
{
    require(name);
    return findByName(list, name) != nullptr;
}

MSEL* MSEL_FindMsel(const char* name, MSEL* list)
{
    require(name);
    return findByName(list, name);
}

int MSEL_GetLastLink(MSEL** selector)
{
    require(selector);
    return moveToLast(selector);
}

void MSEL_TestList(MSEL* list)
{
    // This comes before the loop, in which checkSelector works out the role of each selector
    // afresh.
    forgetSelectorRoles();
    for (MSEL& selector : each(list))
        checkSelector(selector);
}
