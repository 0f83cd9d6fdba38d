/*
 * Draws shapes, bitmaps and text into the target surface pixel by pixel. Coordinates come in
 * relative to offset_; the drawing methods add it and cut the result with clip_, which lies inside
 * the surface, before they touch a row. Rectangles and lines go through fill(), smooth shapes
 * through blendArea() with a function that gives each pixel's coverage, and bitmaps are copied or
 * blended row by row. Scope changes the clip and the offset for nested drawing and puts both back
 * at its end.
 */
#include "platform/gui/CDrawContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tonalith {

namespace {

constexpr Pixel kFullWeight = 256;

/// All four bytes times weight / 256, two at a time.
Pixel scaled(Pixel pixel, Pixel weight)
{
    // Each mask leaves eight empty bits above a byte, room for the largest product, 255 * 256. The
    // second half is shifted down before the product and so needs no shift after it. A byte of 200
    // with a weight of 128 becomes 100.
    return (((pixel & 0xff00ff) * weight >> 8) & 0xff00ff) |
           (((pixel >> 8) & 0xff00ff) * weight & 0xff00ff00);
}

/// From 0..255 to 0..256.
Pixel weightOf(Pixel alpha)
{
    // Makes 255 a full 256, so that an opaque pixel leaves nothing of what is below it. 127 stays
    // 127, and 128 becomes 129.
    return alpha + (alpha >> 7);
}

Pixel toPixel(CColor colour)
{
    return os::kOpaque | Pixel{colour.red} << 16 | Pixel{colour.green} << 8 | colour.blue;
}

void blendRow(const Pixel* from, int count, Pixel* to)
{
    // The source is added unscaled, so its colours must already be multiplied by their alpha, or a
    // sum could carry into the next byte.
    for (int x = 0; x < count; ++x)
        to[x] = from[x] + scaled(to[x], kFullWeight - weightOf(from[x] >> 24));
}

/// From a pixel's centre to the edge of a rounded rectangle, negative inside.
float distanceToRoundRect(CPoint pixel, const CRect& rect, float radius)
{
    // Counts from pixel centres, hence the half. With low 10 and high 20, positions 10 and 19 give
    // -0.5 and positions 9 and 20 give 0.5, each plus the radius.
    const auto beyond = [radius](int position, int low, int high) {
        return static_cast<float>(std::max(low - position - 1, position - high)) + 0.5f + radius;
    };
    const float x = beyond(pixel.x, rect.left, rect.right);
    const float y = beyond(pixel.y, rect.top, rect.bottom);
    // Only in a corner, where both parts are positive, does the arc count. Elsewhere the nearest
    // side decides.
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

float distanceToSegment(CPoint pixel, CPoint from, CPoint to)
{
    const auto x = static_cast<float>(pixel.x - from.x);
    const auto y = static_cast<float>(pixel.y - from.y);
    const auto dx = static_cast<float>(to.x - from.x);
    const auto dy = static_cast<float>(to.y - from.y);
    // The lower bound of 1 prevents a division by zero when both ends are the same pixel. The
    // clamp keeps the nearest point on the segment, which makes the ends round.
    const float along = std::clamp((x * dx + y * dy) / std::max(dx * dx + dy * dy, 1.0f), 0.0f, 1.0f);
    return std::hypot(x - along * dx, y - along * dy);
}

CRect pixelAt(CPoint point)
{
    return CRect::fromSize(point, 1, 1);
}

} // namespace

CDrawContext::Scope::Scope(CDrawContext& context, const CRect& clip, CPoint origin)
    : context_(context), clip_(context.clip_), offset_(context.offset_)
{
    // `clip` is relative to the offset from before this scope, so it is moved by the saved one and
    // not by the new sum.
    context_.clip_ = clip.moved(offset_).intersection(clip_);
    context_.offset_ = offset_ + origin;
}

CDrawContext::Scope::~Scope()
{
    context_.clip_ = clip_;
    context_.offset_ = offset_;
}

CDrawContext::CDrawContext(os::Surface& target, const CFontDesc& font)
    : target_(target), font_(font), clip_{0, 0, target.width(), target.height()}
{
}

void CDrawContext::setClipRect(const CRect& clip)
{
    // Replaces the clip rectangle instead of narrowing it, so inside a Scope it can also grow, up
    // to the whole surface.
    clip_ = clip.moved(offset_).intersection({0, 0, target_.width(), target_.height()});
}

/// `coverage` gives each pixel of `rect` its share of the colour, which is limited to 0..1.
template <typename Coverage>
void CDrawContext::blendArea(const CRect& rect, CColor colour, Coverage coverage)
{
    const CRect area = rect.moved(offset_).intersection(clip_);
    if (area.isEmpty())
        return;
    const auto opacity = static_cast<float>(weightOf(colour.alpha));
    for (int y = area.top; y < area.bottom; ++y) {
        const std::span<Pixel> row = target_.row(y);
        for (int x = area.left; x < area.right; ++x) {
            // The offset is taken off again, because the coverage functions work in the caller's
            // coordinates.
            const float share = std::clamp(coverage(CPoint{x - offset_.x, y - offset_.y}), 0.0f, 1.0f);
            const auto weight = static_cast<Pixel>(share * opacity);
            // The two weights add up to 256, so no byte can overflow. An opaque colour with a
            // share of 0.5 gets 128 and leaves 128 to the old pixel.
            row[x] = scaled(toPixel(colour), weight) + scaled(row[x], kFullWeight - weight);
        }
    }
}

void CDrawContext::fill(const CRect& rect, CColor colour)
{
    if (colour.alpha != kBlackColour.alpha) {
        blendArea(rect, colour, [](CPoint) { return 1.0f; });
        return;
    }
    const CRect area = rect.moved(offset_).intersection(clip_);
    if (area.isEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(&target_.row(y)[area.left], area.width(), toPixel(colour));
}

void CDrawContext::fillRect(const CRect& rect)
{
    fill(rect, fillColour_);
}

void CDrawContext::frameRect(const CRect& rect)
{
    const CRect outer = rect.limited();
    const CRect inner = outer.inset(1, 1);
    if (inner.isEmpty()) {
        fill(outer, frameColour_);
        return;
    }
    // The four sides do not overlap, or a translucent frame colour would be blended twice in the
    // corners.
    fill({outer.left, outer.top, outer.right, inner.top}, frameColour_);
    fill({outer.left, inner.bottom, outer.right, outer.bottom}, frameColour_);
    fill({outer.left, inner.top, inner.left, inner.bottom}, frameColour_);
    fill({inner.right, inner.top, outer.right, inner.bottom}, frameColour_);
}

void CDrawContext::drawLine(CPoint from, CPoint to)
{
    const CRect bounds = pixelAt(from).united(pixelAt(to));
    if (from.x == to.x || from.y == to.y) {
        fill(bounds, frameColour_);
        return;
    }

    // One pixel for each visible step along the longer axis, so that a far end costs nothing.
    const CRect visible = bounds.intersection(getClipRect());
    // Neither difference is 0 here, as straight lines have returned above, so the slope can be
    // divided by as well. From (0, 0) to (4, 2) it is 0.5, and column 3 gets row 2, rounded from
    // 1.5.
    const double slope = (static_cast<double>(to.y) - from.y) / (static_cast<double>(to.x) - from.x);
    const auto nearest = [](double position) { return limitCoordinate(std::llround(position)); };
    if (std::abs(slope) <= 1) {
        for (int x = visible.left; x < visible.right; ++x)
            fill(pixelAt({x, nearest(from.y + (static_cast<double>(x) - from.x) * slope)}), frameColour_);
    } else {
        for (int y = visible.top; y < visible.bottom; ++y)
            fill(pixelAt({nearest(from.x + (static_cast<double>(y) - from.y) / slope), y}), frameColour_);
    }
}

void CDrawContext::fillRoundRect(const CRect& rect, float radius)
{
    // Only the rows of the corners need a coverage for each pixel.
    const CRect shape = rect.limited();
    // At most half the height, so that the upper and lower bands never overlap. A radius of 4.5
    // takes 5 rows at each end, but only 4 when the shape is 8 high.
    const int cornerRows = std::min(static_cast<int>(std::ceil(radius)), shape.height() / 2);
    const CRect middle = shape.inset(0, cornerRows);
    // A centre on the edge is half covered. Half a pixel further in gives 1, and half a pixel
    // further out gives 0.
    const auto coverage = [&](CPoint pixel) { return 0.5f - distanceToRoundRect(pixel, shape, radius); };
    blendArea({shape.left, shape.top, shape.right, middle.top}, fillColour_, coverage);
    fill(middle, fillColour_);
    blendArea({shape.left, middle.bottom, shape.right, shape.bottom}, fillColour_, coverage);
}

void CDrawContext::fillShadow(const CRect& rect, int blur)
{
    const CRect shape = rect.limited();
    // At least 1, because the distance is divided by it even when `blur` is 0.
    const auto reach = static_cast<float>(std::max(blur, 1));
    blendArea(shape.inset(-blur, -blur), fillColour_, [&](CPoint pixel) {
        // Squared for a softer end: with a blur of 8, a pixel 4 away from the edge gets 0.25 of
        // the colour. Inside the shape the result may exceed 1, which blendArea() limits.
        const float depth = std::max(1 - distanceToRoundRect(pixel, shape, reach / 2) / reach, 0.0f);
        return depth * depth;
    });
}

void CDrawContext::fillStroke(std::span<const CPoint> points, float width)
{
    if (points.empty())
        return;
    CRect bounds = pixelAt(points.front());
    for (const CPoint point : points)
        bounds = bounds.united(pixelAt(point));

    // The stroke reaches width / 2 + 0.5 from its centre line, which the rounded-up width covers
    // for any positive width.
    const int margin = static_cast<int>(std::ceil(width));
    blendArea(bounds.inset(-margin, -margin), fillColour_, [&](CPoint pixel) {
        // The nearest segment alone decides, so joints are blended once even in a translucent
        // colour.
        float distance = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i)
            distance =
                std::min(distance, distanceToSegment(pixel, points[i - 1].limited(), points[i].limited()));
        return width / 2 + 0.5f - distance;
    });
}

void CDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint offset)
{
    // Where the bitmap's own corner falls in the target. With `rect` at 20, a context offset of
    // 100 and `offset` 5 that is 115, so target column 120 shows bitmap column 5.
    const CPoint origin = rect.topLeft() + offset_ - offset;
    // The last intersection keeps reads inside the bitmap. One smaller than `rect` leaves the rest
    // untouched.
    const CRect area = rect.moved(offset_).intersection(clip_).intersection(bitmap.getBounds().moved(origin));
    if (area.isEmpty())
        return;

    for (int y = area.top; y < area.bottom; ++y) {
        const Pixel* from = bitmap.getRow(y - origin.y) + (area.left - origin.x);
        Pixel* to = &target_.row(y)[area.left];
        if (bitmap.getNoAlpha())
            std::copy_n(from, area.width(), to);
        else
            blendRow(from, area.width(), to);
    }
}

void CDrawContext::drawString(std::string_view text, CPoint baseline)
{
    const CPoint corner = baseline + offset_ - CPoint{0, CFontDesc::kAscent};
    // Runs to the largest coordinate, so text outside the clip is skipped without being measured.
    const CRect line{corner.x - 1, corner.y, kMaxCoordinate, corner.y + CFontDesc::kLineHeight};
    if (!text.empty() && line.overlaps(clip_))
        font_.getFace().drawText(target_, text, {corner.x, corner.y}, toPixel(fontColour_), toSystem(clip_));
}

void CDrawContext::drawString(std::string_view text, const CRect& rect, TextAlign align)
{
    const Scope scope(*this, rect);
    if (clip_.isEmpty())
        return;
    // Never negative, so a text that is too wide starts at the left edge whatever its alignment.
    const int indent = indentFor(align, std::max(rect.width() - getStringWidth(text), 0));
    const int baseline = (rect.height() - CFontDesc::kLineHeight) / 2 + CFontDesc::kAscent;
    drawString(text, rect.topLeft() + CPoint{indent, baseline});
}

} // namespace tonalith
