#pragma once

#include "platform/os/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace tonalith {

/// Far beyond any screen, and small enough that a sum of a few coordinates cannot overflow.
inline constexpr int kMaxCoordinate = 1 << 24;

/// The arithmetic of points and rectangles saturates, so that no layout's numbers can overflow it.
constexpr int limitCoordinate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

/// A position in pixels: x to the right, y downwards.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint limited() const { return {limitCoordinate(x), limitCoordinate(y)}; }

    friend constexpr bool operator==(CPoint, CPoint) = default;

    friend constexpr CPoint operator+(CPoint a, CPoint b)
    {
        return {limitCoordinate(std::int64_t{a.x} + b.x), limitCoordinate(std::int64_t{a.y} + b.y)};
    }

    friend constexpr CPoint operator-(CPoint a, CPoint b)
    {
        return {limitCoordinate(std::int64_t{a.x} - b.x), limitCoordinate(std::int64_t{a.y} - b.y)};
    }
};

/// A position that is on no view.
inline constexpr CPoint kNowhere{-kMaxCoordinate, -kMaxCoordinate};

/// A rectangle of pixels, which excludes the column `right` and the row `bottom`.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr CRect fromCorners(CPoint topLeft, CPoint bottomRight)
    {
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }

    static constexpr CRect fromSize(CPoint topLeft, int width, int height)
    {
        return fromCorners(topLeft.limited(), topLeft + CPoint{width, height});
    }

    constexpr CPoint topLeft() const { return {left, top}; }
    constexpr CPoint bottomRight() const { return {right, bottom}; }
    constexpr int width() const { return (bottomRight() - topLeft()).x; }
    constexpr int height() const { return (bottomRight() - topLeft()).y; }
    constexpr CPoint centre() const { return topLeft() + CPoint{width() / 2, height() / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    /// Whether `point` is one of the rectangle's pixels.
    constexpr bool contains(CPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    /// As contains(), with the right and bottom edges included: the rule for the mouse.
    constexpr bool touches(CPoint point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    constexpr CRect limited() const { return moved({}); }
    constexpr CRect moved(CPoint by) const { return fromCorners(topLeft() + by, bottomRight() + by); }

    /// Smaller by `dx` on the left and on the right, and by `dy` at the top and at the bottom.
    constexpr CRect inset(int dx, int dy) const
    {
        return fromCorners(topLeft() + CPoint{dx, dy}, bottomRight() - CPoint{dx, dy});
    }

    /// The pixels of both. Where there are none, its width or height is 0 and never negative.
    constexpr CRect intersection(const CRect& other) const
    {
        const int x = std::max(left, other.left);
        const int y = std::max(top, other.top);
        return {x, y, std::max(x, std::min(right, other.right)), std::max(y, std::min(bottom, other.bottom))};
    }

    /// The smallest rectangle around both.
    constexpr CRect united(const CRect& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool overlaps(const CRect& other) const { return !intersection(other).isEmpty(); }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};

constexpr os::Rect toSystem(const CRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace tonalith
