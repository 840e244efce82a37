#pragma once

#include <vector>

namespace rb::sigprim {

struct TVertex {
    double X = 0;
    double Y = 0;
};

using TPolygon = std::vector<TVertex>;

/// One figure of a path. No vertex repeats the one before it.
struct TContour {
    TPolygon Vertices;
    bool Closed = false;
};

/// A path, with its curves cut into straight pieces as they are added: the only transform is a translation, which
/// cannot make those pieces show.
class TPath {
public:
    void Clear();
    void MoveTo(TVertex point);
    void LineTo(TVertex point);
    void QuadraticTo(TVertex control, TVertex end);
    void CubicTo(TVertex control1, TVertex control2, TVertex end);
    void Close();

    /// Above 1, curves are followed more closely.
    double Scale = 1;

    /// False once a coordinate was infinite or NaN.
    bool IsFinite() const { return FFinite; }
    const std::vector<TContour>& Contours() const { return FContours; }

private:
    TVertex Admit(TVertex point);
    TVertex CursorOr(TVertex fallback) const;

    std::vector<TContour> FContours;
    bool FFinite = true;
};

/// Far outside any bitmap, yet small enough for the products of clipping and stroking not to overflow.
constexpr double LargestCoordinate = 1e9;

double Distance(TVertex a, TVertex b);

/// Whether two vertices are too close for the line between them to have a direction.
bool Coincide(TVertex a, TVertex b);

} // namespace rb::sigprim
