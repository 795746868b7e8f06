/*
 * Checks the defaults that a block inherits, which all report success, and the text that the error
 * handler writes when it is given no block.
 */
#include "Stelvane/DFErrorHandler.h"
#include "Stelvane/DFModel.h"
#include "tests/support/posted.h"

namespace {

using Telvora::DFErrorHandler;

GTEST_TEST(DFModel, SucceedsInWhatABlockDoesNotOverride)
{
    Telvora::DFModel block;
    EXPECT_TRUE(block.Setup() && block.Initialize() && block.Run() && block.Finalize() &&
                block.UpdateDynamicParameters());
}

GTEST_TEST(DFErrorHandler, WritesExactlyTheTextAsALine)
{
    const std::string posted = postedBy([] {
        // The percent sign shows that the text is not used as a format.
        DFErrorHandler::PostError(nullptr, "100%s error");
        DFErrorHandler::PostLog(nullptr, "log");
        // An empty text still gives its line end, whereas ClearProgress below adds nothing.
        DFErrorHandler::PostInfo(nullptr, "");
        DFErrorHandler::PostProgress(nullptr, "progress");
        DFErrorHandler::ClearProgress(nullptr);
        DFErrorHandler::PostWarning(nullptr, "warning");
    });
    EXPECT_EQ(posted, "100%s error\nlog\n\nprogress\nwarning\n");
    EXPECT_FALSE(DFErrorHandler::StopRequested());
}

} // namespace
