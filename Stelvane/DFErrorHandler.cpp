#include "Stelvane/DFErrorHandler.h"

#include <cstdio>

namespace Telvora {

void DFErrorHandler::PostError(DFModel* /*pBlock*/, const char* pcText)
{
    // One call, so that the lines of models on different threads do not mix.
    std::fprintf(stderr, "%s\n", pcText);
    std::fflush(stderr);
}

void DFErrorHandler::PostLog(DFModel* pBlock, const char* pcText)
{
    PostError(pBlock, pcText);
}

void DFErrorHandler::PostInfo(DFModel* pBlock, const char* pcText)
{
    PostError(pBlock, pcText);
}

void DFErrorHandler::PostProgress(DFModel* pBlock, const char* pcText)
{
    PostError(pBlock, pcText);
}

void DFErrorHandler::ClearProgress(DFModel* /*pBlock*/) {}

void DFErrorHandler::PostWarning(DFModel* pBlock, const char* pcText)
{
    PostError(pBlock, pcText);
}

bool DFErrorHandler::StopRequested()
{
    return false;
}

} // namespace Telvora
