/*
 * Runs openPlugIn with group factories that return nothing or throw, and checks that each failure
 * comes back as its error code. The last case opens a group that works and fails only when an
 * instance is created.
 */
#include "platform/workstation/StartUp.h"

#include "platform/workstation/CDAEError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tonalith::test {
namespace {

using Group = std::unique_ptr<CEffectGroup>;

class GroupWithoutMemory final : public CEffectGroup {
public:
    GroupWithoutMemory() : CEffectGroup({}) {}

private:
    void createEffectTypes() override
    {
        // Registering stores the lambda without running it. It throws only inside createProcess,
        // so the open gives kNoError and the bad_alloc comes back as -9006.
        addEffectType({{}, []() -> std::unique_ptr<CEffectProcess> { throw std::bad_alloc(); }});
    }
};

TEST(StartUp, EveryFailureReachesTheHostAsItsCode)
{
    const std::pair<GroupFactory, ErrorCode> failures[] = {
        {[] { return Group(); }, -7003},
        {[]() -> Group { throw CDAEError(-42); }, -42},
        {[]() -> Group { throw std::bad_alloc(); }, -7401},
        {[]() -> Group { throw std::logic_error(""); }, -7401},
    };
    for (const auto& [factory, code] : failures) {
        EXPECT_EQ(openPlugIn(factory), code);
        EXPECT_EQ(closePlugIn(), kErrNotFound) << "an open that failed was counted";
    }

    ASSERT_EQ(openPlugIn([]() -> Group { return std::make_unique<GroupWithoutMemory>(); }), kNoError);
    const ProcessSetup setup{};
    PlugInCalls::Process* process = nullptr;
    EXPECT_EQ(getPlugInCalls(kCallsVersion)->createProcess(&setup, &process), -9006);
    EXPECT_EQ(closePlugIn(), kNoError);
}

} // namespace
} // namespace tonalith::test
