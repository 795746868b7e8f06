// Where blocks say why they failed.
#pragma once

namespace Telvora {

class DFModel;

/// Every Post operation writes exactly its text, as one line, to standard error and flushes it.
/// The block may be null; the text may not.
class DFErrorHandler {
public:
    DFErrorHandler() = delete;

    static void PostError(DFModel* pBlock, const char* pcText);
    static void PostLog(DFModel* pBlock, const char* pcText);
    static void PostInfo(DFModel* pBlock, const char* pcText);
    static void PostProgress(DFModel* pBlock, const char* pcText);
    /// Does nothing: a line on a stream cannot be taken back.
    static void ClearProgress(DFModel* pBlock);
    static void PostWarning(DFModel* pBlock, const char* pcText);
    /// Always false: IBIS-AMI gives a simulator no way to interrupt a model.
    static bool StopRequested();
};

} // namespace Telvora
