// After each case: the core ends (its managers and the libraries it loaded
// go), so the next case starts it afresh as a new process would.

#include <gtest/gtest.h>

#include "core/runtime/coremain.h"

namespace {

class CoreReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { brisco::CoreMain::destroyInstance(); }
};

[[maybe_unused]] const bool registered =
    (::testing::UnitTest::GetInstance()->listeners().Append(new CoreReset), true);

}  // namespace
