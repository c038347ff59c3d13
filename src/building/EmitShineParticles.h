#pragma once
// A one-second burst of shine particles with its sound, reachable through one instance. The
// object carries a ParticleEmitter2D and an AudioSource.
#include "platform/engine/Component.h"

class EmitShineParticles : public Component {
  DECLARE_COMPONENT(EmitShineParticles)
 public:
  static constexpr double kBurstSeconds = 1;

  /// The last one started, or the first one in the scene before any has started.
  static EmitShineParticles* Instance();

  void Start() override;
  void EmitTheParticles();
  void StopEmittingParticles();
};
