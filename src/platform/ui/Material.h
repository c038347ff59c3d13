#pragma once
// Drawing settings shared by renderers; only the render queue matters to the 2D draw pass.
#include <memory>
#include <string>

class Material {
 public:
  /// Queue every widget without a renderer draws in.
  static constexpr int kDefaultQueue = 3000;

  std::string name;
  int renderQueue = kDefaultQueue;

  /// An independent material with the same settings.
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
};
