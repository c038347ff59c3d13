#include "platform/ui/UIDrawSystem.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/Threads.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIWidget.h"

std::vector<const UIWidget*> UIDrawSystem::DrawOrder(Scene& scene) {
  order_.Collect(scene);
  std::vector<const UIWidget*> out;
  out.reserve(order_.Entries().size());
  for (const auto& e : order_.Entries()) out.push_back(e.widget);
  return out;
}

void UIDrawSystem::OnDraw(Scene& scene) {
  drewLast_ = false;
  if (!canvas_ || suspended_) return;
  if (ahead_ && ahead_->Poll()) ahead_.reset();
  if (ahead_) scene.RequestFrame();
  order_.Collect(scene);
  int64_t framePixels = int64_t(canvas_->PixelWidth()) * canvas_->PixelHeight();
  if (skipUnchangedFrames) {
    signature_.Begin(canvas_->PixelWidth(), canvas_->PixelHeight());
    DrawOrdered(signature_, true);
    // A routine that reads the frame back must find it drawn, whatever the renderer kept.
    bool unchanged = drawnValid_ && signature_.Value() == drawnSignature_;
    if (unchanged && !scene.EndOfFrameAwaited()) {
      if (making_ && making_->Poll()) making_.reset();
      return;
    }
    if (HoldForPictures(scene)) return;
    bool partial = drawnValid_ && canvas_->KeepsFrame();
    std::vector<PixelBox> dirty = partial ? FrameSignature::Difference(drawnItems_, signature_.Items())
                                          : std::vector<PixelBox>{};
    int firstChanged = partial ? KeptUnderlay::FirstChanged(drawnItems_, signature_.Items()) : -1;
    drawnSignature_ = signature_.Value();
    drawnItems_ = signature_.Items();
    drawnValid_ = true;
    // Before anything new is decoded: what leaves the screen makes room for what comes on.
    canvas_->ShowsOnly(signature_.Pictures());
    // Each new picture goes to the backend as soon as it is made, its pixels with it (an SVG's
    // rows straight into its copy), and the next starts only within a budget: a screen change
    // does not hold all of them at once.
    std::vector<const Texture*> undecoded;
    for (const Texture* t : signature_.Undecoded())  // those handed over while held are in
      if (!t->PixelsResident() && t->Backend().version != t->Version()) undecoded.push_back(t);
    Texture::DecodeTogether(
        undecoded, [this](const Texture& made) { canvas_->Prepare(made); }, kDecodeBudgetBytes,
        [this](const Texture& picture) { return canvas_->TakeRows(picture); });
    if (unchanged && canvas_->KeepsFrame()) return;  // the reader finds it as it was drawn
    if (partial) dirty = DirtyParts(std::move(dirty));
    int64_t dirtyArea = 0;
    for (const PixelBox& box : dirty) dirtyArea += box.Area();
    if (partial && !dirty.empty() && dirtyArea <= framePixels * kLargestPartialShare) {
      // Kept pixels under a change serve one changed rectangle (a pulse alone on its screen).
      if (dirty.size() == 1) {
        dirtyArea = DrawPart(*canvas_, dirty[0], firstChanged).Area();
      } else {
        ForgetUnderlay();
        for (const PixelBox& box : dirty) DrawPart(*canvas_, box, -1);
      }
      drewLast_ = true;
      ++framesDrawn_;
      pixelsDrawn_ = dirtyArea;
      return;
    }
    ForgetUnderlay();
  }
  DrawOrdered(*canvas_);
  canvas_->WholeFrameDrawn();
  drewLast_ = true;
  ++framesDrawn_;
  pixelsDrawn_ = framePixels;
}

void UIDrawSystem::MakeAhead(const std::vector<const Texture*>& pictures) {
  if (kThreadsAvailable && canvas_) {
    if (!ahead_)
      ahead_ = std::make_unique<PicturesInMaking>([this](const Texture& picture) { return canvas_->TakeRows(picture); },
                                                  kDecodeBudgetBytes);
    ahead_->Add(pictures);
  }
  const std::vector<uint64_t> inMaking = ahead_ ? ahead_->Ids() : std::vector<uint64_t>{};
  std::vector<const Texture*> rest;
  for (const Texture* t : pictures)
    if (t && std::find(inMaking.begin(), inMaking.end(), t->Id()) == inMaking.end()) rest.push_back(t);
  Texture::DecodeTogether(rest);
}

// Only a screen drawn before is held (the first one waits for its pictures as it always did),
// and never a frame a routine will read back. A picture a hidden part's making has in hand
// is waited for, not made twice.
bool UIDrawSystem::HoldForPictures(Scene& scene) {
  if (!kThreadsAvailable || !holdForPictures || !drawnValid_ || scene.EndOfFrameAwaited()) {
    FinishPictures();
    return false;
  }
  const std::vector<uint64_t> ahead = ahead_ ? ahead_->Ids() : std::vector<uint64_t>{};
  bool waitsAhead = false, inRows = false;
  std::vector<const Texture*> mine;
  for (const Texture* t : signature_.Undecoded()) {
    if (std::find(ahead.begin(), ahead.end(), t->Id()) != ahead.end()) {
      waitsAhead = true;
      continue;
    }
    mine.push_back(t);
    inRows = inRows || t->RowMaker();
  }
  if (!making_ && inRows)
    making_ = std::make_unique<PicturesInMaking>([this](const Texture& picture) { return canvas_->TakeRows(picture); },
                                                 kDecodeBudgetBytes);
  if (!making_ && !waitsAhead) return false;
  // What leaves the screen makes room for what comes on; what is in making stays.
  std::vector<uint64_t> shown = signature_.Pictures();
  if (making_)
    for (uint64_t id : making_->Ids()) shown.push_back(id);
  canvas_->ShowsOnly(std::move(shown));
  bool done = true;
  if (making_) {
    // The copies' pages are cleared as they are made: half a frame's worth a frame.
    making_->Add(mine, size_t(canvas_->PixelWidth()) * size_t(canvas_->PixelHeight()) * 2);
    done = making_->Poll();
    if (done) making_.reset();
  }
  if (done && !waitsAhead) return false;
  ++framesHeld_;
  scene.RequestFrame();
  return true;
}

// Copies that must be drawn whole widen the box until none is cut by it.
PixelBox UIDrawSystem::WholeOnlyGrown(PixelBox box) const {
  const auto& items = signature_.Items();
  for (bool grown = true; grown && !box.Empty();) {
    grown = false;
    for (const auto& item : items) {
      if (!item.wholeOnly || !item.box.Overlaps(box)) continue;
      PixelBox wider = box.Union(item.box);
      if (wider.Area() != box.Area()) {
        box = wider;
        grown = true;
      }
    }
  }
  return box;
}

// Each changed box taken wide enough for the copies that must be drawn whole, and boxes joined
// where one box costs no more pixels than the two: a button at the top and a shelf at the
// bottom stay two small redraws, not one that spans the screen. Boxes left overlapping are
// each redrawn completely, so the overlap comes out the same.
std::vector<PixelBox> UIDrawSystem::DirtyParts(std::vector<PixelBox> boxes) const {
  for (bool changed = true; changed;) {
    changed = false;
    for (PixelBox& box : boxes) {
      PixelBox grown = WholeOnlyGrown(box);
      changed |= grown.Area() != box.Area();
      box = grown;
    }
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size();) {
        PixelBox joined = boxes[i].Union(boxes[j]);
        if (joined.Area() > boxes[i].Area() + boxes[j].Area()) {
          ++j;
          continue;
        }
        boxes[i] = joined;
        boxes.erase(boxes.begin() + std::ptrdiff_t(j));
        changed = true;
        j = i + 1;  // boxes it passed may fit the wider one now
      }
  }
  return boxes;
}

// Only a changed rectangle: cleared, then every widget that touches it, clipped to it; or,
// where the widgets under the first changed one are kept, those pixels put back and the
// widgets from it on drawn over them.
PixelBox UIDrawSystem::DrawPart(Canvas& canvas, PixelBox box, int firstChanged) {
  const size_t split = firstChanged >= 0 && size_t(firstChanged) < itemEntries_.size() ? itemEntries_[firstChanged] : 0;
  const PixelBox changedBox = split > 0 ? signature_.Items()[firstChanged].box : PixelBox{};
  const bool covered = split > 0 && underlay_.Covers(firstChanged, box);
  bool keep = split > 0 && !covered && underlay_.WorthKeeping(firstChanged, changedBox);
  if (keep) {
    const int width = canvas.PixelWidth(), height = canvas.PixelHeight();
    PixelBox wider = WholeOnlyGrown(underlay_.ToKeep(box, width, height));
    keep = wider.Area() <= int64_t(width) * height * kLargestPartialShare;
    if (keep) box = wider;
  }
  Rect world = signature_.WorldRectOf(box);
  canvas.PushClip(world);
  if (covered && canvas.RestoreKeptPixels()) {
    ++underlayFrames_;
    DrawEntries(canvas, false, &box, split);
  } else {
    canvas.FillRect(Affine2D{}, world, {background.r, background.g, background.b, 1});
    DrawEntries(canvas, false, &box, 0, keep ? split : entryBoxes_.size());
    if (keep && canvas.KeepPixels(box.x0, box.y0, box.x1, box.y1)) {
      underlay_.Kept(firstChanged, box);
      DrawEntries(canvas, false, &box, split);
    } else if (keep) {
      DrawEntries(canvas, false, &box, split);
      ForgetUnderlay();
    } else {
      ForgetUnderlay();
    }
  }
  canvas.PopClip();
  canvas.PartDrawn(world);
  underlay_.FrameDrawn(firstChanged, changedBox);
  return box;
}

void UIDrawSystem::ForgetUnderlay() {
  underlay_.Forget();
  underlay_.FrameDrawn(-1);
  if (canvas_) canvas_->DropKeptPixels();
}

void UIDrawSystem::DrawOrdered(Canvas& canvas, bool items) {
  canvas.Clear(background);
  if (items) {
    entryBoxes_.assign(order_.Entries().size(), PixelBox{});
    itemEntries_.clear();
  }
  DrawEntries(canvas, items, nullptr);
}

void UIDrawSystem::DrawEntries(Canvas& canvas, bool items, const PixelBox* only, size_t begin, size_t end) {
  const auto& clips = order_.ClipNodes();
  const auto& entries = order_.Entries();
  int current = -1;
  int pushed = 0;
  std::vector<int> chain;
  for (size_t i = begin; i < entries.size() && i < end; ++i) {
    const auto& e = entries[i];
    if (e.alpha <= 0 || e.widget->color.a <= 0) continue;
    if (only && i < entryBoxes_.size() && !entryBoxes_[i].Overlaps(*only)) continue;
    if (e.clip != current) {
      for (; pushed > 0; --pushed) canvas.PopClip();
      chain.clear();
      for (int c = e.clip; c >= 0; c = clips[c].parent) chain.push_back(c);
      for (auto it = chain.rbegin(); it != chain.rend(); ++it, ++pushed)
        canvas.PushClip(clips[*it].panel->WorldClipRect());
      current = e.clip;
    }
    if (items) signature_.BeginItem();
    e.widget->Draw(canvas, e.alpha);
    if (items) {
      signature_.EndItem();
      entryBoxes_[i] = signature_.Items().back().box;
      itemEntries_.push_back(i);
    }
  }
  for (; pushed > 0; --pushed) canvas.PopClip();
}
