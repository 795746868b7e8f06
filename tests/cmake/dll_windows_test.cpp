// The DLL as Windows sees it.

#include "examples/host/ami_model.h"

#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

namespace {

GTEST_TEST(Dll, CarriesTheVersionRecordAsAResource)
{
    // The size is 0 if the file or its record cannot be found, and the assertion below then stops
    // the test.
    std::vector<char> resource(GetFileVersionInfoSizeA(LIBRARY, nullptr));
    ASSERT_TRUE(
        GetFileVersionInfoA(LIBRARY, 0, static_cast<DWORD>(resource.size()), resource.data()));
    const auto textOf = [&](const std::string& name) -> std::string {
        const std::string key = R"(\StringFileInfo\040904B0\)" + name;
        void* text = nullptr;
        UINT length = 0;
        // The text found lies inside resource, so it is copied into the returned string; a missing
        // entry gives a readable mismatch instead of a null pointer.
        return VerQueryValueA(resource.data(), key.c_str(), &text, &length)
                   ? static_cast<const char*>(text)
                   : "(missing)";
    };
    EXPECT_EQ(textOf("FileDescription"), "Stelvane " RQ71M40_RELEASE " IBIS-AMI Model");
    EXPECT_EQ(textOf("FileVersion"), RQ71M40_RELEASE);
    EXPECT_EQ(textOf("ProductName"), "Stelvane");
    EXPECT_EQ(textOf("ProductVersion"), RQ71M40_RELEASE);
}

GTEST_TEST(Dll, UnloadsAfterUseAndLoadsAgain)
{
    for (int round = 0; round < 2; ++round) {
        {
            // The inner block ends the model's life before the check that the module is gone.
            const host::AmiModel model(LIBRARY);
            std::vector<double> column(64, 1.0);
            EXPECT_EQ(model.filter(column, 0, 6e-12, 96e-12, "(rq71m40_tx)").status, 1);
            // GetModuleHandle takes no reference, so asking does not itself keep the DLL loaded.
            EXPECT_NE(GetModuleHandleA("rq71m40_tx_x64.dll"), nullptr);
        }
        EXPECT_EQ(GetModuleHandleA("rq71m40_tx_x64.dll"), nullptr);
    }
}

} // namespace
