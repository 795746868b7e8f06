// What blocks post while an operation runs.
#pragma once

#include <gtest/gtest.h>

#include <string>

/// Calls the action and returns what it wrote to standard error.
template <typename Action>
std::string postedBy(Action action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}
