/*
 * Simulates and draws a widget's particles. Update steps them by the frame time: Step ages and
 * moves the living, drops the expired, then emits new ones through Spawn, which also serves direct
 * Emit calls. Draw derives size and colour from each particle's age and changes no particle.
 */
#include "platform/ui/ParticleEmitter2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISprite.h"

namespace {
constexpr float kPi = 3.14159265358979f;
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

bool ParticleEmitter2D::Spawn() {
  if (LiveParticles() >= kMaxParticles) {
    if (!warnedFull_) {
      GameObject* o = gameObject();
      Log::Warning("ParticleEmitter2D on \"" + (o ? o->name : std::string()) + "\" holds " +
                   std::to_string(kMaxParticles) + " particles; no more are emitted");
      warnedFull_ = true;
    }
    return false;
  }
  // Reseeds only when seed changed, so later particles continue the same random sequence.
  if (seededWith_ != seed) {
    random_.seed(seed);
    seededWith_ = seed;
  }
  std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
  float angle = (direction + unit(random_) * spread) * kPi / 180.0f;
  // Varies the speed between 0.75 and 1.25 times the set value.
  float s = speed * (0.75f + 0.5f * (unit(random_) + 0.5f));
  Particle p;
  p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
  if (randomRotation) p.rotation = unit(random_) * 360.0f;
  particles_.push_back(p);
  return true;
}

void ParticleEmitter2D::Emit(int count) {
  for (int i = 0; i < count; ++i)
    if (!Spawn()) break;
}

void ParticleEmitter2D::Step(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  float life = std::max(lifetime, 0.0f);
  std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
  if (emit && rate > 0) {
    // Carries the fraction over, so slow rates still emit: rate 50 at dt 0.05 adds 2.5, emits 2
    // and keeps 0.5.
    pending_ += rate * dt;
    int n = static_cast<int>(pending_);
    pending_ -= n;
    Emit(n);
  } else {
    pending_ = 0;
  }
}

void ParticleEmitter2D::Update() {
  // Asked before Step, so the frame that drops the last particle still requests one more, which
  // draws without it.
  if (!particles_.empty() || (emit && rate > 0)) RequestNextFrame();
  Step(Time::DeltaTime());
}

void ParticleEmitter2D::Draw(Canvas& canvas, float inheritedAlpha) {
  if (particles_.empty()) return;
  if (loadedName_ != spriteName) {
    texture_ = spriteName.empty() ? nullptr : Resources::LoadTexture(UISprite::kFolder + spriteName);
    loadedName_ = spriteName;
  }
  Affine2D world = WorldMatrix();
  for (const Particle& p : particles_) {
    // Runs from 0 at birth to 1 at the end of life; a lifetime of zero or less goes straight to
    // the end values and avoids the division.
    float t = lifetime > 0 ? std::min(p.age / lifetime, 1.0f) : 1.0f;
    float size = Lerp(startSize, endSize, t);
    if (size <= 0) continue;
    Color c{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t), Lerp(startColor.b, endColor.b, t),
            Lerp(startColor.a, endColor.a, t) * color.a * inheritedAlpha};
    Rect r{-size * 0.5f, -size * 0.5f, size, size};
    // Positions are local to the emitter, so moving or scaling it carries living particles along.
    Affine2D m = world * Affine2D::Make({p.position.x, p.position.y, 0}, p.rotation, Vector3::One());
    if (texture_)
      canvas.DrawTexture(*texture_, m, r, {0, 0, 1, 1}, c);
    else
      canvas.FillRect(m, r, c);
  }
}

void ParticleEmitter2D::VisitHandles(HandleVisitor& visit) { UIWidget::VisitHandles(visit); }
