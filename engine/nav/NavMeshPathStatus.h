#pragma once
namespace engine {

// Whether an agent's path reaches its destination (Partial: it ends at the
// closest reachable point) or there is none (Invalid).
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

}  // namespace engine
