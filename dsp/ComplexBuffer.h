#pragma once

#include <complex>
#include <cstddef>
#include <new>
#include <vector>

namespace tonalith {

using Complex = std::complex<double>;

/// The product without the library's recovery of infinities, which costs a branch on every point.
inline Complex times(Complex a, Complex b) noexcept
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

/// Starts every array on a cache line, so that no vector load straddles two.
template <typename T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t kAlignment{64};

    CacheLineAllocator() = default;
    template <typename Other>
    CacheLineAllocator(const CacheLineAllocator<Other>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), kAlignment)); }
    void deallocate(T* array, std::size_t) noexcept { ::operator delete(array, kAlignment); }
    bool operator==(const CacheLineAllocator&) const = default;
};

/// Complex points, placed where the kernels read them fastest.
using ComplexBuffer = std::vector<Complex, CacheLineAllocator<Complex>>;

} // namespace tonalith
