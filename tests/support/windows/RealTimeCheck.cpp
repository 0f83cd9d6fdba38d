#include "tests/support/RealTimeCheck.h"

#include "tests/support/windows/Imports.h"

#include <windows.h>

#include <cstdlib>
#include <memory>

namespace tonalith::test {

namespace {

/// Holds each thread's counts while it is watched. A `thread_local` would allocate at its first use.
const DWORD watchSlot = TlsAlloc();

void note(int RealTimeViolations::*kind)
{
    const DWORD error = GetLastError();
    if (auto* seen = static_cast<RealTimeViolations*>(TlsGetValue(watchSlot)))
        ++(seen->*kind);
    SetLastError(error);
}

/// Each `kId` has a stand-in of its own.
template <int kId, typename Result, typename... Arguments>
struct Counted {
    static inline Result (*system)(Arguments...) = nullptr;

    static Result call(Arguments... arguments)
    {
        constexpr bool kFrees = std::is_void_v<Result>;
        if (!kFrees || (... && arguments))
            note(kFrees ? &RealTimeViolations::frees : &RealTimeViolations::allocations);
        return system(arguments...);
    }

    static void watch(const char* name)
    {
        // Redirecting allocates, so the system's function must be known before.
        const FARPROC address = GetProcAddress(GetModuleHandleW(L"msvcrt"), name);
        system = reinterpret_cast<decltype(system)>(reinterpret_cast<AnyFunction>(address));
        redirect(L"msvcrt", name, call);
    }
};

[[maybe_unused]] const bool watching = [] {
    Counted<0, void*, std::size_t>::watch("malloc");
    Counted<1, void*, std::size_t, std::size_t>::watch("calloc");
    Counted<2, void*, void*, std::size_t>::watch("realloc");
    Counted<3, void*, std::size_t, std::size_t>::watch("_aligned_malloc");
    Counted<4, void, void*>::watch("free");
    Counted<5, void, void*>::watch("_aligned_free");
    return true;
}();

} // namespace

RealTimeViolations watchRealTime(const std::function<void()>& work)
{
    RealTimeViolations seen;
    const auto endWatch = [](RealTimeViolations*) { TlsSetValue(watchSlot, nullptr); };
    const std::unique_ptr<RealTimeViolations, decltype(endWatch)> watch(&seen);
    TlsSetValue(watchSlot, &seen);
    work();
    return seen;
}

/// A mutex that nobody else holds is taken without a call to the system.
bool canSeeLocks()
{
    return false;
}

} // namespace tonalith::test
