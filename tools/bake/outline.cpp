/*
 * Traces the solid parts of a picture into a few simple polygons. Cells reduces the pixels to a
 * coarse grid, Borders links the edges between filled and empty cells into closed rings, and
 * Simplified thins each ring and then divides its long sides. TraceOutlines returns the outlines
 * by falling island area, without holes and tiny islands; a picture with nothing solid gives none.
 */
#include "outline.h"

#include <algorithm>
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>

#include <map>

namespace bake {
namespace {

namespace geometry = boost::geometry;
using Point = geometry::model::d2::point_xy<double>;
using Ring = geometry::model::ring<Point>;
using Corner = std::pair<int, int>;

constexpr int kCellsAcross = 48;
constexpr uint32_t kSolidAlpha = 48;
constexpr size_t kMaxCorners = 24;
constexpr int kMinCorners = 10;
constexpr double kSmallestIsland = 0.02;  // of the largest one's area

/// The picture as coarse cells; a cell is filled when it or a neighbour holds a solid pixel.
class Cells {
 public:
  // 200 by 100 pixels give cells of 200 / 48 = 4 pixels, in 50 columns and 25 rows. Partial cells
  // count as whole ones.
  explicit Cells(const Image& image)
      : size(std::max(1, std::max(image.width, image.height) / kCellsAcross)),
        columns((image.width + size - 1) / size),
        rows((image.height + size - 1) / size),
        _solid(static_cast<size_t>(columns) * rows) {
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.Alpha(x, y) >= kSolidAlpha) _solid[y / size * columns + x / size] = true;
      }
    }
  }

  bool Filled(int x, int y) const {
    return Inside(x, y) && (Solid(x, y) || Solid(x - 1, y) || Solid(x + 1, y) || Solid(x, y - 1) ||
                            Solid(x, y + 1));
  }

  const int size;
  const int columns;
  const int rows;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < columns && y < rows; }
  bool Solid(int x, int y) const { return Inside(x, y) && _solid[y * columns + x]; }

  std::vector<bool> _solid;
};

/// Every border between filled and empty cells. Islands get a positive area, holes a negative one.
std::vector<Ring> Borders(const Image& image) {
  const Cells cells(image);
  // A multimap, because two edges start at a corner where filled cells touch just diagonally.
  std::multimap<Corner, Corner> edges;
  for (int y = 0; y < cells.rows; ++y) {
    for (int x = 0; x < cells.columns; ++x) {
      if (!cells.Filled(x, y)) continue;
      // Edges run the same way round every cell: for a lone cell at 0, 0 they go (0, 0), (0, 1),
      // (1, 1), (1, 0) and back. That direction makes an island's area positive.
      if (!cells.Filled(x - 1, y)) edges.insert({{x, y}, {x, y + 1}});
      if (!cells.Filled(x, y + 1)) edges.insert({{x, y + 1}, {x + 1, y + 1}});
      if (!cells.Filled(x + 1, y)) edges.insert({{x + 1, y + 1}, {x + 1, y}});
      if (!cells.Filled(x, y - 1)) edges.insert({{x + 1, y}, {x, y}});
    }
  }
  std::vector<Ring> rings;
  while (!edges.empty()) {
    Ring& ring = rings.emplace_back();
    // Every corner has as many edges in as out, so the walk can only run out of edges at the
    // corner it started from.
    for (auto edge = edges.begin(); edge != edges.end();) {
      const auto [from, to] = *edge;
      ring.emplace_back(std::min(from.first * cells.size, image.width),
                        std::min(from.second * cells.size, image.height));
      edges.erase(edge);
      edge = edges.find(to);
    }
    ring.push_back(ring.front());
  }
  return rings;
}

Ring WithFewCorners(const Ring& ring) {
  Ring simple = ring;
  for (double tolerance = 1; simple.size() > kMaxCorners; tolerance *= 1.15) {
    simple.clear();
    geometry::simplify(ring, simple, tolerance);
  }
  return simple;
}

Path Simplified(const Ring& ring) {
  Ring simple = WithFewCorners(ring);
  // Simplifying can make a ring cross itself; its convex hull then stands in for it.
  if (!geometry::is_valid(simple)) {
    Ring hull;
    geometry::convex_hull(ring, hull);
    simple = WithFewCorners(hull);
  }
  // Long sides get corners of their own, because the game cuts outlines by dropping corners.
  Ring even;
  // No side may exceed a tenth of the perimeter, which gives at least 10 corners: with a perimeter
  // of 400, a side of 100 is cut into three.
  geometry::densify(simple, even, static_cast<double>(geometry::perimeter(simple)) / kMinCorners);
  Path path;
  // The closed ring repeats its first corner at the end, so the first is skipped.
  for (size_t i = 1; i < even.size(); ++i) path.push_back({even[i].x(), even[i].y()});
  return path;
}

}  // namespace

std::vector<Path> TraceOutlines(const Image& image) {
  std::vector<Ring> rings = Borders(image);
  std::ranges::sort(rings, std::greater{}, [](const Ring& ring) { return geometry::area(ring); });
  std::vector<Path> paths;
  for (const Ring& ring : rings) {
    // The areas are falling, so the remaining rings are no larger; holes have negative areas and
    // end the loop here too.
    if (geometry::area(ring) < kSmallestIsland * geometry::area(rings.front())) break;
    paths.push_back(Simplified(ring));
  }
  return paths;
}

}  // namespace bake
