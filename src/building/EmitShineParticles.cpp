/*
 * Switches the object's particle emitter on, plays its sound and schedules the switch-off a second
 * later. Start records the component in a file-level instance, through which other code reaches it
 * without holding a reference.
 */
#include "building/EmitShineParticles.h"

#include "platform/engine/RunScoped.h"
#include "platform/engine/Audio.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ParticleEmitter2D.h"

namespace {
RecordedInstance<EmitShineParticles> instance;
}  // namespace

EmitShineParticles* EmitShineParticles::Instance() { return instance.Get(); }

// The last one to start wins.
void EmitShineParticles::Start() { instance.Set(this); }

void EmitShineParticles::EmitTheParticles() {
  GameObject* o = gameObject();
  if (auto* emitter = o->GetComponent<ParticleEmitter2D>())
    emitter->emit = true;
  else
    Log::Warning("EmitShineParticles on " + o->name + " has no particle emitter");
  // A missing AudioSource is passed over without a warning, unlike a missing emitter, and the stop
  // is scheduled in either case.
  if (auto* source = o->GetComponent<AudioSource>()) source->Play();
  DelayedCall::Schedule(this, &EmitShineParticles::StopEmittingParticles, kBurstSeconds);
}

void EmitShineParticles::StopEmittingParticles() {
  // Particles already out live out their own lifetime.
  if (auto* emitter = gameObject()->GetComponent<ParticleEmitter2D>()) emitter->emit = false;
}

void EmitShineParticles::VisitHandles(HandleVisitor&) {}
