#pragma once
// The one ordering of drawing and of hit testing: render queue, then panel (depth, then tree
// order), then widget depth, then tree order. Built by one walk over the active objects.
#include <compare>
#include <vector>

class GameObject;
class Scene;
class UIPanel;
class UIWidget;

struct UIOrderKey {
  int queue = 0;
  int panelDepth = 0;
  int panelIndex = -1;  // tree index of the panel's object; -1 for the implicit root panel
  int depth = 0;
  int treeIndex = 0;
  int componentIndex = 0;
  auto operator<=>(const UIOrderKey&) const = default;
};

class UIOrder {
 public:
  struct ClipNode {
    const UIPanel* panel;
    int parent;  // -1 at the outermost clipping panel
  };
  struct Entry {
    UIWidget* widget;
    UIOrderKey key;
    float alpha;  // product of the alphas of the panels above it
    int clip;     // innermost clipping panel, -1 for none
  };
  struct ObjectInfo {
    GameObject* object;
    UIOrderKey key;  // the order a collider on this object has
    int clip;
  };

  /// Walks every active object of the scene (pre-order) and sorts the widgets.
  void Collect(const Scene& scene);
  /// Enabled widgets on active objects, first drawn first.
  const std::vector<Entry>& Entries() const { return entries_; }
  /// Every active object in tree order.
  const std::vector<ObjectInfo>& Objects() const { return objects_; }
  const std::vector<ClipNode>& ClipNodes() const { return clips_; }
  /// Whether `worldPoint` lies inside every clip window from `clip` outward.
  bool InsideClips(int clip, float x, float y) const;

 private:
  struct Context {
    int panelDepth = 0, panelIndex = -1, clip = -1;
    float alpha = 1;
  };
  void Visit(GameObject* object, Context context);
  std::vector<Entry> entries_;
  std::vector<ObjectInfo> objects_;
  std::vector<ClipNode> clips_;
  int treeIndex_ = 0;
};
