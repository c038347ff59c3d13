/*
 * Implements a node of the scene tree: activation, parenting, search, positions and attaching
 * components. SetActive and SetParent follow one pattern: note whether the object is active in its
 * hierarchy, make the change, and call the scene's Activate or Deactivate only if the answer
 * flipped. World positions are worked out from the chain of parents on each call, so moving a
 * parent needs no update of its children.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Scene.h"

GameObject::~GameObject() = default;

ObjectRef::ObjectRef(const GameObject* object) {
  if (object) {
    scene_ = object->OwnerScene().HandleId();
    index_ = object->slotIndex_;
    generation_ = object->slotGeneration_;
  }
}

GameObject* ObjectRef::Get() const {
  if (generation_ == 0) return nullptr;
  Scene* scene = Scene::WithHandleId(scene_);
  return scene ? scene->Resolve(index_, generation_) : nullptr;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (!o->activeSelf_ || o->tearingDown_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  scene_->TreeChanged();
  // Switching on an object under an inactive parent changes activeSelf_ only: both answers are
  // false, so no step runs.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  bool nowActive = ActiveInHierarchy();
  if (!wasActive && nowActive) scene_->Activate(this);
  if (wasActive && !nowActive) scene_->Deactivate(this);
}

GameObject* GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index].Get();
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == ParentObject() && parent) {
    return;
  }
  if (parent && parent->IsDescendantOf(this)) return;  // would make a cycle
  // Must be read before unlinking, while the old parent still counts. With plain offsets, local x
  // 1 under a parent at 5 is world 6; under a new parent at 2 it becomes local 4. Local rotation
  // and scale are not adjusted.
  Vector3 world = WorldPosition();
  bool wasActive = ActiveInHierarchy();
  scene_->UnlinkChild(this);
  scene_->LinkChild(parent, this);
  if (keepWorldPosition) SetWorldPosition(world);
  bool nowActive = ActiveInHierarchy();
  if (!wasActive && nowActive) scene_->Activate(this);
  if (wasActive && !nowActive) scene_->Deactivate(this);
}

GameObject* GameObject::FindChild(const std::string& nameOrPath) const {
  auto slash = nameOrPath.find('/');
  if (slash != std::string::npos) {
    // The first part may match at any depth, and the search then stays below that one match,
    // without trying another object of the same name.
    GameObject* first = FindChild(nameOrPath.substr(0, slash));
    return first ? first->FindChild(nameOrPath.substr(slash + 1)) : nullptr;
  }
  for (auto& ref : children_) {
    GameObject* c = ref.Get();
    if (c && c->name == nameOrPath) return c;
  }
  // Deeper levels come second, so a direct child wins over a grandchild of the same name.
  for (auto& ref : children_) {
    GameObject* c = ref.Get();
    if (!c) continue;
    if (GameObject* deeper = c->FindChild(nameOrPath)) return deeper;
  }
  return nullptr;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (o == ancestor) return true;
  return false;
}

Affine2D GameObject::LocalMatrix() const {
  return Affine2D::Make(localPosition, localRotation.EulerZ(), localScale);
}

Affine2D GameObject::LocalToWorld() const {
  Affine2D m = LocalMatrix();
  // Each ancestor multiplies from the left, so a point passes through the nearest parent first and
  // the root last.
  for (const GameObject* p = ParentObject(); p; p = p->ParentObject()) m = p->LocalMatrix() * m;
  return m;
}

Vector3 GameObject::WorldPosition() const {
  const GameObject* parent = ParentObject();
  return parent ? parent->LocalToWorld().Apply(localPosition) : localPosition;
}

void GameObject::SetWorldPosition(Vector3 world) {
  const GameObject* parent = ParentObject();
  localPosition = parent ? parent->LocalToWorld().Inverse().Apply(world) : world;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Owner, slot and list entry are all in place before Awake, so the hook can already reach its
  // object and scene.
  raw->owner_ = Ref();
  scene_->RegisterComponent(raw);
  scene_->TreeChanged();
  components_.push_back(std::move(component));
  if (ActiveInHierarchy()) {
    if (!raw->awoken_) {
      raw->awoken_ = true;
      raw->Awake();
    }
    // Asked again because Awake may have switched the object or component off, or already caused
    // OnEnable to run.
    if (raw->enabled_ && !raw->enabledCalled_ && ActiveInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
}
