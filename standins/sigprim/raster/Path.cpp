#include "sigprim/raster/Path.h"

#include <algorithm>
#include <cmath>

namespace rb::sigprim {
namespace {

constexpr double CurveTolerance = 0.01; // In pixels, at a scale of 1.
constexpr double MostCurveSteps = 1024;

TVertex Between(TVertex a, TVertex b, double share) {
    return {a.X + (b.X - a.X) * share, a.Y + (b.Y - a.Y) * share};
}

/// The length of the second difference, which bounds how sharply a curve with these control points turns.
double Bend(TVertex a, TVertex b, TVertex c) {
    return 2 * Distance(Between(a, c, 0.5), b);
}

} // namespace

double Distance(TVertex a, TVertex b) {
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y));
}

bool Coincide(TVertex a, TVertex b) {
    // Callers work in single precision, so a figure's end may miss its start by this much.
    constexpr double Tolerance = 1e-3;
    return std::abs(a.X - b.X) < Tolerance && std::abs(a.Y - b.Y) < Tolerance;
}

void TPath::Clear() {
    FContours.clear();
    FFinite = true;
}

void TPath::MoveTo(TVertex point) {
    FContours.push_back({{Admit(point)}});
}

void TPath::LineTo(TVertex point) {
    const TVertex end = Admit(point);
    if (FContours.empty() || FContours.back().Closed)
        MoveTo(CursorOr(end));
    TPolygon& vertices = FContours.back().Vertices;
    if (!Coincide(vertices.back(), end))
        vertices.push_back(end);
}

void TPath::QuadraticTo(TVertex control, TVertex end) {
    CubicTo(Between(CursorOr(control), control, 2.0 / 3), Between(end, control, 2.0 / 3), end);
}

void TPath::CubicTo(TVertex control1, TVertex control2, TVertex end) {
    const TVertex p1 = Admit(control1);
    const TVertex p2 = Admit(control2);
    const TVertex p3 = Admit(end);
    const TVertex p0 = CursorOr(p1);

    // Wang's formula for the number of equal steps that stay within the tolerance.
    const double bend = std::max(Bend(p0, p1, p2), Bend(p1, p2, p3));
    const int steps = static_cast<int>(std::min(MostCurveSteps, std::sqrt(0.75 * bend * Scale / CurveTolerance))) + 1;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const TVertex middle = Between(p1, p2, t);
        LineTo(Between(Between(Between(p0, p1, t), middle, t), Between(middle, Between(p2, p3, t), t), t));
    }
}

void TPath::Close() {
    if (!FContours.empty())
        FContours.back().Closed = true;
}

TVertex TPath::Admit(TVertex point) {
    if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
        FFinite = false;
        return {};
    }
    return {std::clamp(point.X, -LargestCoordinate, LargestCoordinate),
            std::clamp(point.Y, -LargestCoordinate, LargestCoordinate)};
}

TVertex TPath::CursorOr(TVertex fallback) const {
    if (FContours.empty())
        return fallback;
    const TContour& last = FContours.back();
    return last.Closed ? last.Vertices.front() : last.Vertices.back();
}

} // namespace rb::sigprim
