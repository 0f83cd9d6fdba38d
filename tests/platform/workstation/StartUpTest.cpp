/*
 * Checks that whatever a plug-in's own code throws comes back to the host as an error code. Each
 * case is thrown twice through the shared `fail` pointer: once while the group makes its types,
 * and once when a process is created from a group that opened well. After each failure the test
 * also checks what is still open, so the open and close calls have to stay paired.
 */
#include "platform/workstation/StartUp.h"

#include "platform/workstation/CDAEError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tonalith {
namespace {

/// What the group does in place of making its types, or of making a process.
void (*fail)() = nullptr;

class FailingGroup final : public CEffectGroup {
public:
    explicit FailingGroup(bool failsAtOnce) : CEffectGroup({}), failsAtOnce_(failsAtOnce) {}

private:
    void createEffectTypes() override
    {
        if (failsAtOnce_)
            fail();
        // The comma runs `fail` first and gives the lambda its return type, though a `fail` that
        // throws never gets as far as the pointer.
        addEffectType({{}, [] { return fail(), std::unique_ptr<CEffectProcess>(); }});
    }

    bool failsAtOnce_;
};

// The flag is a template argument because openPlugIn calls its maker without arguments.
template <bool FailsAtOnce>
std::unique_ptr<CEffectGroup> makeGroup()
{
    return std::make_unique<FailingGroup>(FailsAtOnce);
}

TEST(StartUp, NoExceptionReachesTheHost)
{
    struct Case {
        void (*fail)();
        ErrorCode onOpening;
        ErrorCode later;
    };
    // A CDAEError keeps its own code at both moments, while bad_alloc gives -7401 on opening and
    // -9006 later. The unsigned number is no std::exception, so only a catch-all can stop it.
    const Case cases[] = {
        {[] { throw CDAEError(-123); }, -123, -123},
        {[] { throw std::bad_alloc(); }, -7401, -9006},
        {[] { throw std::runtime_error("other"); }, -7401, -7401},
        {[] { throw 5U; }, -7401, -7401},
    };
    const PlugInCalls& calls = *getPlugInCalls(kCallsVersion);
    const ProcessSetup setup{};
    PlugInCalls::Process* process = nullptr;

    for (const Case& c : cases) {
        fail = c.fail;
        EXPECT_EQ(openPlugIn(makeGroup<true>), c.onOpening);
        EXPECT_EQ(calls.createProcess(&setup, &process), kErrNotFound) << "a failed open leaves no group";
        EXPECT_EQ(closePlugIn(), kErrNotFound) << "a failed open was counted";

        ASSERT_EQ(openPlugIn(makeGroup<false>), kNoError);
        EXPECT_EQ(calls.createProcess(&setup, &process), c.later);
        // A process that could not be made leaves the plug-in open, so this close still succeeds.
        EXPECT_EQ(closePlugIn(), kNoError);
    }
    EXPECT_EQ(openPlugIn([] { return std::unique_ptr<CEffectGroup>(); }), -7003);
}

} // namespace
} // namespace tonalith
