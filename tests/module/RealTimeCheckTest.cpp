#include "tests/support/RealTimeCheck.h"

#include "tests/module/support/Hosting.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <mutex>
#include <shared_mutex>

// The other tests rely on this check to find nothing. These show that it does find what is there.

namespace tonalith::test {
namespace {

using testing::FieldsAre;
using testing::Gt;

/// Keeps the compiler from leaving an allocation out.
void* volatile planted;

struct RealTimeCheck : testing::Test {
    app::PlugInModule module;
    app::Instance instance{module.type(TypeKind::offline, 2), kHostRate};
};

TEST_F(RealTimeCheck, SeesAllocationsAndFreesHereAndInTheModule)
{
    planted = new int; // The first use of anything may do more than any later one.
    EXPECT_THAT(watchRealTime([] { delete static_cast<int*>(planted); }), FieldsAre(0, 1, 0));
    EXPECT_THAT(watchRealTime([] { planted = new int; }), FieldsAre(1, 0, 0));
    delete static_cast<int*>(planted);
    EXPECT_THAT(watchRealTime([] { planted = std::malloc(1); }), FieldsAre(1, 0, 0));
    EXPECT_THAT(watchRealTime([] { std::free(planted); }), FieldsAre(0, 1, 0));

    std::int32_t size = 0;
    const auto measureChunk = [&] {
        instance.call(&PlugInCalls::getChunkSize, instance.info().chunkId, &size);
    };
    EXPECT_THAT(watchRealTime(measureChunk), FieldsAre(Gt(0), Gt(0), testing::_));
}

TEST_F(RealTimeCheck, SeesLocksHereAndInTheModule)
{
    if (!canSeeLocks())
        GTEST_SKIP() << "locks cannot be seen on this system, so no test here shows that audio takes none";

    std::mutex plain;
    std::shared_mutex shared;
    EXPECT_THAT(watchRealTime([&] { const std::lock_guard lock(plain); }), FieldsAre(0, 0, 1));
    EXPECT_THAT(watchRealTime([&] { const std::unique_lock lock(plain, std::try_to_lock); }),
                FieldsAre(0, 0, 1));
    EXPECT_THAT(watchRealTime([&] { const std::shared_lock lock(shared); }), FieldsAre(0, 0, 1));
    EXPECT_THAT(watchRealTime([&] { instance.latency(); }), FieldsAre(0, 0, Gt(0)));
}

} // namespace
} // namespace tonalith::test
