// CTest runs each test alone and counts it as skipped when its output shows GoogleTest's
// "[  SKIPPED ]". GoogleTest prints exactly that for every test of a suite whose
// SetUpTestSuite failed, so a broken suite passed as skipped. A failure outside any test (a
// suite's or the environment's set-up or tear-down) now ends the run at once with exit code 1,
// after GoogleTest has printed the failure and before it marks any test skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

class SetUpFailureStop final : public testing::EmptyTestEventListener {
    // Kept here: asking GoogleTest inside OnTestPartResult would take a lock it holds.
    void OnTestSuiteStart(const testing::TestSuite& suite) override { _suite = suite.name(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { _suite = nullptr; }
    void OnTestStart(const testing::TestInfo&) override { _inTest = true; }
    void OnTestEnd(const testing::TestInfo&) override { _inTest = false; }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed() || _inTest) {
            return;
        }
        std::printf("[  FAILED  ] %s: a failure outside its tests; they cannot run\n",
                    _suite != nullptr ? _suite : "the test environment");
        std::fflush(stdout);
        std::_Exit(1);  // no exit handlers: GoogleTest is inside its own bookkeeping here
    }

    const char* _suite = nullptr;
    bool _inTest = false;
};

// Listeners appended before main() stay for the whole run (the default printer, which prints
// the failure itself, comes first); GoogleTest frees them at exit.
const bool Installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SetUpFailureStop);
    return true;
}();

}  // namespace
