#include "platform/physics_2d.hpp"

namespace platform {

struct Physics2D::Impl {};

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;
std::vector<Physics2D::Contact> Physics2D::Step(Engine&, float) { return {}; }
void Physics2D::Clear() {}
int Physics2D::bodyCount() const { return 0; }

}  // namespace platform
