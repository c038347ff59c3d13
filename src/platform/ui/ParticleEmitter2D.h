#pragma once
// Spawns small pictures that fly out, shrink and fade. Particles live in the emitter object's
// space and draw as a widget (in its Renderer's queue, if any). Randomness comes from a seeded
// engine, so a run is the same every time.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/ui/UIWidget.h"

class ParticleEmitter2D : public UIWidget {
  DECLARE_COMPONENT(ParticleEmitter2D)
 public:
  /// Spawns `rate` particles a second while on; emitted ones live out their lifetime.
  bool emit = false;
  float rate = 30;
  float lifetime = 1;
  /// Units per second.
  float speed = 120;
  /// Cone of directions in degrees around `direction` (360: every way).
  float spread = 360;
  /// Centre of the cone, degrees counter-clockwise from +x.
  float direction = 90;
  /// Units per second², along -y.
  float gravity = 0;
  float startSize = 24, endSize = 0;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  /// UI picture of one particle ("UI/" + name); empty draws plain squares.
  std::string spriteName;
  /// Turns each particle by a random angle (rotated pictures cost more to draw).
  bool randomRotation = false;
  uint32_t seed = 12345;

  int LiveParticles() const { return static_cast<int>(particles_.size()); }
  /// At most this many live at once, whatever the rate.
  static constexpr int kMaxParticles = 2000;
  /// Spawns `count` particles at once.
  void Emit(int count);

  void Update() override;
  void Draw(Canvas& canvas, float inheritedAlpha) override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age = 0;
    float rotation = 0;
  };
  bool Spawn();  // false when full
  void Step(float dt);
  std::vector<Particle> particles_;
  float pending_ = 0;  // fraction of a particle carried to the next frame
  std::mt19937 random_{12345};
  uint32_t seededWith_ = 12345;
  bool warnedFull_ = false;
  std::string loadedName_;
  std::shared_ptr<Texture> texture_;
};
