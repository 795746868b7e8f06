#include "IbisParser/package/apkg.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/common/text.h"

#include <cstring>

int APKG_ReceiveLine(NamedList<APKG>* list, const char* text)
{
    require(list && text);
    if (!*text) {
        lineError(msg::apkg::NameMissing);
        return 0;
    }
    if (std::strlen(text) > kMaxName)
        lineError(msg::apkg::NameTooLong, text);
    if (list->find(text))
        lineError(msg::apkg::Repeated, text);

    Owned<APKG> alternate = create<APKG>();
    if (!alternate) {
        lineError(msg::apkg::CannotCreate);
        return 0;
    }
    copyText(alternate->name, text);
    list->enroll(list->append(std::move(alternate)));
    return 1;
}

void APKG_Fini(const APKG* list)
{
    if (!list)
        lineError(msg::apkg::Empty);
    else if (!list->next)
        lineWarning(msg::apkg::OnlyOne);
}

void APKG_TestList(const APKG* /*list*/) {}

int APKG_FreeList(APKG* list)
{
    destroyChain(list);
    return 1;
}
