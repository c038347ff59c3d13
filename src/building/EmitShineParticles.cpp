#include "building/EmitShineParticles.h"

#include "platform/engine/Audio.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ParticleEmitter2D.h"

namespace {
// Class-wide, but belonging to one scene's run so a new run (or test) starts empty.
struct Recorded {
  uint64_t runId = 0;
  Ref<EmitShineParticles> shine;
};
Recorded instance;

void Record(EmitShineParticles* shine) {
  Scene* scene = Scene::Current();
  instance.runId = scene ? scene->RunId() : 0;
  instance.shine = Ref<EmitShineParticles>(shine);
}
}  // namespace

EmitShineParticles* EmitShineParticles::Instance() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  if (instance.runId == scene->RunId())
    if (EmitShineParticles* shine = instance.shine.Get()) return shine;
  EmitShineParticles* found = scene->FindObjectOfType<EmitShineParticles>();
  if (found) Record(found);
  return found;
}

void EmitShineParticles::Start() { Record(this); }

void EmitShineParticles::EmitTheParticles() {
  GameObject* o = gameObject();
  if (auto* emitter = o->GetComponent<ParticleEmitter2D>())
    emitter->emit = true;
  else
    Log::Warning("EmitShineParticles on " + o->name + " has no particle emitter");
  if (auto* source = o->GetComponent<AudioSource>()) source->Play();
  DelayedCall::Schedule(this, &EmitShineParticles::StopEmittingParticles, kBurstSeconds);
}

void EmitShineParticles::StopEmittingParticles() {
  // Particles already out live out their own lifetime.
  if (auto* emitter = gameObject()->GetComponent<ParticleEmitter2D>()) emitter->emit = false;
}
