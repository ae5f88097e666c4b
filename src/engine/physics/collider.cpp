/*
 * Finds which colliders touch and tells their objects. Enabled colliders enrol in a shared list
 * and leave it when disabled. ReportContacts pairs those that have a live body with those that
 * don't, tests each pair, and compares the result with the previous call's to tell exits, entries
 * and stays apart. The geometry works on closed paths in local space, after a cheap test of world
 * boxes.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/base/service.h"

namespace engine {
namespace {

const ComponentType<PolygonCollider> kPolygonType;
const ComponentType<EdgeCollider> kEdgeType;
const ComponentType<TriggerBody> kBodyType;

struct Contact {
  Ref<Collider> moving, still;
  // Kept apart, since a contact can outlive its colliders.
  Ref<SceneObject> moving_object, still_object;

  bool operator==(const Contact& other) const {
    // A contact that has lost a collider equals nothing, not even itself. It is therefore missing
    // from the new list and gets its exit.
    return moving && still && moving == other.moving && still == other.still;
  }

  void Report(void (TriggerListener::*handler)(SceneObject&)) const {
    if (!moving_object || !still_object) return;
    moving_object->Notify<TriggerListener>([&](auto& it) { (it.*handler)(*still_object); });
    still_object->Notify<TriggerListener>([&](auto& it) { (it.*handler)(*moving_object); });
  }
};

struct State : Service {
  std::vector<Collider*> live;
  std::vector<Contact> contacts;
};

// Twice the signed area of the triangle: its sign tells the side of the line, and zero means on
// it. From (0,0) to (2,0), the point (1,1) gives 2.
float Side(Vec2 from, Vec2 to, Vec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Whether the test holds for any edge of the closed path.
template <class Test>
bool AnyEdge(const Polygon& path, Test test) {
  // Starts with the closing edge, from the last point to the first. An empty path never enters the
  // loop, so the wrapped index goes unused.
  for (size_t i = 0, previous = path.size() - 1; i < path.size(); previous = i++) {
    if (test(path[previous], path[i])) return true;
  }
  return false;
}

// Counts the edges that a ray towards positive x crosses; an odd number means inside, also for
// concave paths. The test returns false to visit every edge.
bool Inside(const Polygon& path, Vec2 point) {
  bool inside = false;
  AnyEdge(path, [&](Vec2 a, Vec2 b) {
    if ((a.y > point.y) != (b.y > point.y) && (Side(a, b, point) > 0) == (b.y > a.y))
      inside = !inside;
    return false;
  });
  // A point lying on a two-point path would count one of its two coinciding edges, so paths
  // without an area are ruled out.
  return inside && path.size() > 2;
}

bool Overlap(const Polygon& first, const Polygon& second) {
  if (first.empty() || second.empty()) return false;
  // If no edges cross, one path may still lie wholly within the other, and then any single point
  // of it shows that.
  if (Inside(first, second.front()) || Inside(second, first.front())) return true;
  return AnyEdge(first, [&](Vec2 a, Vec2 b) {
    return AnyEdge(second, [&](Vec2 c, Vec2 d) {
      // Two edges cross when each has its ends on different sides of the other.
      return (Side(a, b, c) > 0) != (Side(a, b, d) > 0) &&
             (Side(c, d, a) > 0) != (Side(c, d, b) > 0);
    });
  });
}

std::vector<Contact> FindContacts() {
  std::vector<Collider*> moving, still;
  for (Collider* collider : Use<State>().live) {
    // A body that is not live leaves its collider among the still ones. Two colliders of the same
    // group are never tested.
    const Ref<TriggerBody> body = collider->Object().Get<TriggerBody>();
    (body && body->Live() ? moving : still).push_back(collider);
  }
  std::vector<Contact> contacts;
  for (Collider* a : moving) {
    for (Collider* b : still) {
      if (a->Touches(*b)) contacts.push_back({a, b, a->Object(), b->Object()});
    }
  }
  return contacts;
}

}  // namespace

void Collider::OnEnable() { Use<State>().live.push_back(this); }
void Collider::OnDisable() { std::erase(Use<State>().live, this); }

bool Collider::Contains(Vec2 world_point) const {
  // A scale of zero, for instance, has no inverse, so no local point could be found.
  if (!std::isnormal(Object().World().Determinant())) return false;
  const Vec2 point = Object().ToLocal(world_point);
  return std::ranges::any_of(paths, [&](const Polygon& path) { return Inside(path, point); });
}

bool Collider::Touches(const Collider& other) const {
  if (!WorldBounds().Overlaps(other.WorldBounds())) return false;
  const Affine to_other = other.Object().World().Inverse() * Object().World();
  for (Polygon path : paths) {
    // Only this side is moved, into the other's space. The path is a copy because its points are
    // overwritten.
    for (Vec2& point : path) point = to_other.Point(point);
    if (std::ranges::any_of(other.paths,
                            [&](const Polygon& theirs) { return Overlap(path, theirs); })) {
      return true;
    }
  }
  return false;
}

Box Collider::WorldBounds() const {
  std::optional<Box> bounds;
  for (const Polygon& path : paths) {
    for (const Vec2 point : path) bounds = bounds.value_or(Box{point, point}).Union({point, point});
  }
  return Object().World().Bounds(bounds.value_or(Box{}));
}

void PolygonCollider::OnCreate() {
  if (paths.empty()) TraceSprite();
}

void PolygonCollider::TraceSprite() {
  const Ref<SpriteView> view = Object().Get<SpriteView>();
  // Without a sprite the present paths stay.
  if (!view || !view->sprite) return;
  paths = view->sprite->outline;
  if (paths.empty()) {
    const auto corners = view->sprite->Area().Corners();
    paths.emplace_back(corners.begin(), corners.end());
  }
}

namespace Physics {

std::vector<Ref<Collider>> CollidersAt(Vec2 world_point) {
  std::vector<Ref<Collider>> hits;
  for (Collider* collider : Use<State>().live) {
    if (collider->Contains(world_point)) hits.emplace_back(collider);
  }
  return hits;
}

void ReportContacts() {
  const std::vector<Contact> now = FindContacts();
  // Both lists are complete, and the shared one replaced, before a handler runs. Handlers may thus
  // enable or disable colliders without disturbing these loops. With A and B before and B and C
  // now, A exits, B stays, and C enters and then stays.
  const std::vector<Contact> before = std::exchange(Use<State>().contacts, now);
  const auto among = [](const std::vector<Contact>& contacts, const Contact& contact) {
    return std::find(contacts.begin(), contacts.end(), contact) != contacts.end();
  };
  for (const Contact& contact : before) {
    if (!among(now, contact)) contact.Report(&TriggerListener::OnTriggerExit);
  }
  for (const Contact& contact : now) {
    if (!among(before, contact)) contact.Report(&TriggerListener::OnTriggerEnter);
    contact.Report(&TriggerListener::OnTriggerStay);
  }
}

}  // namespace Physics
}  // namespace engine
