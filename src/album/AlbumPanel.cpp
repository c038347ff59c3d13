/*
 * Runs the album screen: a grid of thumbnails, one photo shown whole, and the steps to delete it.
 * A ThumbnailWorker lists the folder and reads pictures; Update polls it, passes a listing to
 * ApplyListing, takes finished pictures in TakeFinished, then keeps the pages near the current one
 * filled and asks for thumbnails. The photo shown whole is known by index in shown_ and by path in
 * fullPath_. After photos_ changes, the grid must be rebuilt and the shown photo settled again,
 * because cells and shown_ hold indexes into the old list.
 */
#include "album/AlbumPanel.h"

#include <algorithm>

#include "album/AlbumSlots.h"
#include "album/PhotoFit.h"
#include "album/ThumbnailWorker.h"
#include "album/Thumbnails.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
std::string PhotoCount(size_t n) { return std::to_string(n) + (n == 1 ? " photo" : " photos"); }

void Show(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const ObjectRef& object) {
  GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

// Shows `picture` as large as fits in `box`, keeping its proportions.
void Fit(UITexture* widget, std::shared_ptr<Texture> picture, Vector2 box) {
  if (!widget) return;
  widget->SetTexture(picture);
  // Without a picture the widget is cleared but keeps its size, as there are no proportions to
  // take.
  if (!picture) return;
  // The smaller ratio fits both sides: 1280 by 720 in a 400 by 300 box gives min(0.3125, 0.417),
  // so 400 by 225. A picture smaller than the box is enlarged the same way.
  float scale = std::min(box.x / float(picture->Width()), box.y / float(picture->Height()));
  widget->width = picture->Width() * scale;
  widget->height = picture->Height() * scale;
}

// A thumbnail on its cell. A photo taller than wide stands in an upright frame, cut to the
// frame's shape from its middle, where a wide frame would show it as a sliver.
void FitThumbnail(GameObject* cell, std::shared_ptr<Texture> picture, Vector2 wideBox) {
  if (!cell) return;
  GameObject* pictureObject = cell->FindChild("Picture");
  UITexture* widget = pictureObject ? pictureObject->GetComponent<UITexture>() : nullptr;
  // No picture yet counts as wide, so a waiting cell has the wide frame.
  const bool upright = picture && picture->Height() > picture->Width();
  if (auto* frame = cell->GetComponent<UISprite>()) {
    const char* name = upright ? album::kUprightFramePicture : album::kFramePicture;
    if (frame->spriteName != name) frame->SetSpriteName(name);
    const Vector2 size = upright ? album::kUprightFrame : album::kFrame;
    frame->width = size.x;
    frame->height = size.y;
  }
  if (!upright) {
    // Undoes the cut made below, should the cell have held an upright picture before.
    if (widget) widget->uvRect = {0, 0, 1, 1};
    Fit(widget, std::move(picture), wideBox);
    return;
  }
  if (!widget) return;
  // Keeps the margins that wideBox leaves inside the wide frame: a wideBox of 240 by 152 would
  // leave 16 each way, making this box 124 by 160.
  const Vector2 box = album::kUprightFrame - Vector2{album::kFrame.x - wideBox.x, album::kFrame.y - wideBox.y};
  // The share of the photo's height that shows. In a box of 124 by 160, a 900 by 1600 photo shows
  // about 0.73 of it, losing about 0.14 at the top and again at the bottom. A 1000 by 1100 photo
  // is less tall in shape than the box, so it shows whole and the widget ends up lower than the
  // box.
  const float shown = std::min(1.0f, (box.y / box.x) / (float(picture->Height()) / float(picture->Width())));
  widget->uvRect = {0, (1 - shown) * 0.5f, 1, shown};
  widget->SetTexture(picture);
  widget->width = box.x;
  widget->height = std::min(box.y, box.x * float(picture->Height()) * shown / float(picture->Width()));
}

void MoveTo(GameObject* object, Vector2 world) {
  if (!object) return;
  const Vector3 at = object->WorldPosition();
  if (at.x != world.x || at.y != world.y) object->SetWorldPosition({world.x, world.y, at.z});
}

void MoveToX(const ObjectRef& object, float x) {
  if (GameObject* o = object.Get()) MoveTo(o, {x, o->WorldPosition().y});
}

Vector2 ScreenUnits() { return {Screen::VirtualWidth(), Screen::VirtualHeight()}; }

// Where the buttons on `view` take taps, shown or not and at rest: an arrow hidden at the
// last photo, or a hover's bounce, never moves the photo.
std::vector<Rect> ButtonBoxes(const GameObject* view) {
  std::vector<Rect> boxes;
  if (!view) return boxes;
  for (const ObjectRef& child : view->Children()) {
    const GameObject* o = child.Get();
    const auto* collider = o ? o->GetComponent<BoxCollider>() : nullptr;
    if (!collider || !o->GetComponent<UIButton>()) continue;
    const Rect box = collider->LocalBox();
    const Vector3 at = o->WorldPosition();
    // The collider's own box is shifted by the button's position alone; its current scale is left
    // out.
    boxes.push_back({box.x + at.x, box.y + at.y, box.width, box.height});
  }
  return boxes;
}
}  // namespace

void AlbumPanel::OnEnable() { LayOut(); }  // drawn right on its first frame, whenever it opens

void AlbumPanel::Start() {
  folder_ = GallerySave::AlbumFolder(album);
  worker_ = std::make_shared<ThumbnailWorker>(CacheFolder::Path());
  worker_->WantListing(folder_);
  nextRescan_ = Time::UnscaledNow() + rescanSeconds;
  // listed_ is still false, so neither the grid nor the empty view shows: an album is not called
  // empty before its folder has been read.
  ShowViews();
}

void AlbumPanel::OnDestroy() { worker_.reset(); }  // stops the thread after the job in hand

void AlbumPanel::Update() {
  if (!worker_) return;
  if (auto listing = worker_->TakeListing()) ApplyListing(std::move(*listing));
  if (!listed_) return;
  TakeFinished();
  // The folder is looked at again now and then: photos come and go outside the game too.
  if (Time::UnscaledNow() >= nextRescan_) {
    nextRescan_ = Time::UnscaledNow() + rescanSeconds;
    worker_->WantListing(folder_);
  }
  WakeWithin(nextRescan_ - Time::UnscaledNow());
  int page = CurrentPage();
  // The anchor is renewed only when the page changes, so it can keep a photo from the middle of a
  // page after LayOutGrid.
  if (page != anchorPage_) {
    anchorPage_ = page;
    anchorPhoto_ = page * pages.PerPage();
  }
  pages.KeepNear(
      page, photos_, [this](GameObject* cell, int index) { DressCell(cell, index); },
      [this](const std::string& path) {
        // The photo shown whole keeps its thumbnail, which the delete question shows as well.
        if (path != fullPath_) thumbnails_.Drop(path);  // the cache on disk brings it back quickly
      });
  if (page != thumbnails_.RequestedPage()) RequestThumbnails(page);
}

int AlbumPanel::PageCount() const { return pages.PageCount(photos_.size()); }

int AlbumPanel::CurrentPage() const { return pages.CurrentPage(photos_.size()); }

std::shared_ptr<Texture> AlbumPanel::ThumbnailOf(const std::string& path) const { return thumbnails_.Of(path); }

bool AlbumPanel::Settled() const {
  // An idle worker is not enough: it may not have been given the current page's thumbnails yet.
  return worker_ && listed_ && thumbnails_.RequestedPage() == CurrentPage() && worker_->Idle();
}

bool AlbumPanel::WorkerFinished() const { return !worker_ || worker_->Finished(); }

void AlbumPanel::ApplyListing(std::vector<AlbumPhoto> now) {
  // Must come before the comparison with photos_: a rejected file still in the folder would
  // otherwise make every rescan look like a change and rebuild the grid.
  thumbnails_.LeaveOutRejected(now);
  if (!listed_) {
    listed_ = true;
    photos_ = std::move(now);
    Log::Info("Album: " + PhotoCount(photos_.size()) + " in " + (folder_.empty() ? "(none)" : folder_));
    Rebuild();
    ShowViews();
    return;
  }
  if (now == photos_) return;
  Log::Info("Album: the folder changed outside the game; " + PhotoCount(now.size()) + " now");
  photos_ = std::move(now);
  thumbnails_.KeepOnly(photos_);
  Rebuild();
  // shown_ still indexes the old list here, so the photo is found again by its path.
  FollowShownPhoto();
  ShowViews();
}

void AlbumPanel::Rebuild() {
  pages.Rebuild(photos_);
  // The same page number may now hold other photos, so Update has to ask for its thumbnails again.
  thumbnails_.ForgetRequest();
}

void AlbumPanel::DressCell(GameObject* cell, int index) {
  // The newest photo is the album's main action for keys and controllers.
  if (index == 0) cell->AddComponent<FocusStart>();
  // The index is fixed in the binding, which is why a changed list needs new cells and not just
  // new pictures.
  if (auto* button = cell->GetComponent<UIButton>()) button->onClick = {Binding::Of(this, &AlbumPanel::OpenPhoto, index)};
  // Without a thumbnail yet the cell stays bare until TakeFinished finds it by path and fills it.
  FitThumbnail(cell, ThumbnailOf(photos_[size_t(index)].path), thumbnailBox);
}

void AlbumPanel::RequestThumbnails(int page) {
  std::vector<ThumbnailWorker::Job> jobs = thumbnails_.Wanted(page, pages.PerPage(), photos_);
  if (worker_) worker_->WantThumbnails(std::move(jobs));
}

void AlbumPanel::TakeFinished() {
  if (!worker_) return;
  // Photos to remove are gathered first, so a batch with several of them rebuilds the grid once,
  // after the loop.
  std::vector<std::string> gone;
  for (ThumbnailWorker::Done& done : worker_->TakeDone()) {
    const AlbumPhoto& photo = done.job.photo;
    // Compares the whole AlbumPhoto, not just the path, because a result may belong to an entry
    // that a later listing has replaced.
    auto listed = std::find(photos_.begin(), photos_.end(), photo);
    if (listed == photos_.end()) continue;  // made for a photo the album no longer shows
    using Outcome = Thumbnails::Outcome;
    if (done.result.outcome == Outcome::Missing) {
      Log::Info("Album: " + photo.name + " is no longer in the album folder");
      gone.push_back(photo.path);
      continue;
    }
    if (done.result.outcome == Outcome::Broken) {
      // Rejected photos are also left out of later listings by ApplyListing; a missing one is only
      // removed, and can return with a later listing.
      thumbnails_.Reject(photo, done.result.why);
      gone.push_back(photo.path);
      continue;
    }
    if (done.job.full) {
      // A whole picture that arrives after the user has moved on to another photo or back to the
      // grid is dropped.
      if (shown_ >= 0 && photo.path == fullPath_) ShowWhole(done.result.picture);
      continue;
    }
    thumbnails_.Keep(photo.path, done.result.picture);
    // CellOf gives null when the photo's page holds no cells, and FitThumbnail then does nothing.
    FitThumbnail(pages.CellOf(photo.path), done.result.picture, thumbnailBox);
    // The question can come up before the thumbnail is ready, so its picture is filled in here.
    if (photo.path == fullPath_ && shown_ >= 0 && confirmPicture) Fit(confirmPicture.Get(), done.result.picture, confirmBox);
  }
  if (gone.empty()) return;
  for (const std::string& path : gone) Forget(path);
  Rebuild();
  FollowShownPhoto();
  ShowViews();
}

// Leaves the grid and shown_ as they were, so callers rebuild and settle the shown photo
// afterwards. The path must not refer into photos_, whose elements move during the erase; callers
// pass fullPath_ or a copy.
void AlbumPanel::Forget(const std::string& path) {
  std::erase_if(photos_, [&](const AlbumPhoto& p) { return p.path == path; });
  thumbnails_.Drop(path);
}

// Settles shown_ after photos_ has changed. If the shown photo was number 4 of 0 to 4 and is gone,
// min(4, 3) shows the new last one; if number 2 alone went, index 2 now holds the photo that
// followed it.
void AlbumPanel::FollowShownPhoto() {
  if (shown_ < 0) return;
  if (photos_.empty()) {
    ShowGrid();
    return;
  }
  auto it = std::find_if(photos_.begin(), photos_.end(), [this](const AlbumPhoto& p) { return p.path == fullPath_; });
  if (it != photos_.end())
    shown_ = int(it - photos_.begin());
  else
    ShowFull(std::min(shown_, int(photos_.size()) - 1));  // the one shown is gone: its neighbour
}

// Derives what is visible from listed_, photos_ and shown_, so it is called after they change. At
// most one of the empty, grid and full views is on, and the confirmation cannot stay up without
// the full view.
void AlbumPanel::ShowViews() {
  const bool empty = listed_ && photos_.empty();
  const bool full = shown_ >= 0 && !empty;
  Show(emptyView, empty);
  Show(gridView, listed_ && !empty && !full);
  Show(fullView, full);
  if (!full) Show(confirmView, false);
  CloseQuestionIfMoved();
}

// The pointer leads into photos_ and is good only until that list changes, so it is used at once
// and not kept.
const AlbumPhoto* AlbumPanel::Shown() const {
  return shown_ >= 0 && shown_ < int(photos_.size()) ? &photos_[size_t(shown_)] : nullptr;
}

void AlbumPanel::CloseQuestionIfMoved() {
  // The question may be open while the gate is still up and the confirmation hidden; closing it
  // then keeps the gate's answer from bringing up another photo's confirmation.
  if (question_.CloseIfMoved(Shown())) Show(confirmView, false);
}

void AlbumPanel::PlayButton() const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonSound();
}

void AlbumPanel::PlayTap() const {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayTapButtonSound();
}

void AlbumPanel::OnClickHome() {
  PlayButton();
  if (auto* nav = GameNavigationController::Instance()) nav->PopMenu();
}

void AlbumPanel::OpenPhoto(int index) {
  PlayButton();
  // The sound belongs to the tap: ShowFull itself is silent, as it also runs when a photo
  // disappears.
  ShowFull(index);
}

void AlbumPanel::ShowFull(int index) {
  // An index off either end changes nothing, so ShowNext on the last photo stays there.
  if (index < 0 || index >= int(photos_.size())) return;
  shown_ = index;
  const AlbumPhoto& photo = photos_[size_t(index)];
  // Set before the whole photo is asked for, because TakeFinished accepts a result only when its
  // path matches.
  fullPath_ = photo.path;
  // The thumbnail stands in until the whole photo is read.
  ShowWhole(ThumbnailOf(photo.path));
  // The true marks a job for the whole photo, whose result TakeFinished passes to ShowWhole.
  if (worker_) worker_->WantFirst({photo, true});
  Show(fullPrevious, index > 0);
  Show(fullNext, index + 1 < int(photos_.size()));
  ShowViews();
}

void AlbumPanel::ShowWhole(std::shared_ptr<Texture> picture) {
  UITexture* widget = fullPicture.Get();
  if (!widget) return;
  widget->SetTexture(picture);
  const Vector2 screen = ScreenUnits();
  // Until the photo is read, its mat waits in the shape of a photo taken in this window.
  const Vector2 shape = picture ? Vector2{float(picture->Width()), float(picture->Height())} : screen;
  const Rect at = album::FitPhoto(shape, screen, ButtonBoxes(fullView.Get()), album::kMatBorder,
                                  album::kPhotoMargin, {0, album::kGridY});
  // FitPhoto gives a corner and a size, while the widget and its mat are placed by their centre.
  const Vector2 centre{at.x + at.width * 0.5f, at.y + at.height * 0.5f};
  widget->width = at.width;
  widget->height = at.height;
  MoveTo(widget->gameObject(), centre);
  if (UIColorRect* mat = fullMat.Get()) {
    // The border counts on both sides: a 600 by 400 photo gets a mat of 624 by 424.
    mat->width = at.width + 2 * album::kMatBorder;
    mat->height = at.height + 2 * album::kMatBorder;
    MoveTo(mat->gameObject(), centre);
  }
}

void AlbumPanel::LayOut() {
  const Vector2 screen = ScreenUnits();
  // Opening the album again on a screen of the same size moves nothing, so the grid stays on its
  // page.
  if (screen == laidOutFor_) return;
  laidOutFor_ = screen;
  const float corner = album::CornerXFor(screen);
  MoveToX(home, -corner);
  MoveToX(gridButton, -corner);
  MoveToX(deleteButton, corner);
  const float arrow = album::PhotoArrowXFor(screen);
  MoveToX(fullPrevious, -arrow);
  MoveToX(fullNext, arrow);
  LayOutGrid(album::GridShapeFor(screen));
  // Comes after the buttons have moved, since ShowWhole fits the photo around where they stand
  // now.
  if (UITexture* photo = fullPicture.Get()) ShowWhole(photo->mainTexture);
}

void AlbumPanel::LayOutGrid(const album::GridShape& shape) {
  if (GameObject* b = board.Get()) {
    if (auto* sprite = b->GetComponent<UISprite>()) {
      if (sprite->spriteName != shape.boardPicture) sprite->SetSpriteName(shape.boardPicture);
      sprite->width = shape.board.x;
      sprite->height = shape.board.y;
    }
    MoveTo(b, {0, shape.y});
  }
  if (AlbumSlots* marks = slots.Get()) marks->Follow(shape);
  // The pages go back to the first without a slide, and then to the one that holds the
  // photo the old page began with.
  pages.SetShape(shape, photos_, listed_);
  if (listed_) thumbnails_.ForgetRequest();
  pages.ShowPage(pages.PerPage() > 0 ? anchorPhoto_ / pages.PerPage() : 0, photos_.size());
  // Stops Update from taking the new page number for a page turn and overwriting anchorPhoto_.
  // With 6 a page, page 3 has anchor 18; at 8 a page that photo is on page 2, and going back to 6
  // gives 18 / 6 = 3 again. An anchor reset to 16 would give page 2.
  anchorPage_ = CurrentPage();
}

void AlbumPanel::ShowGrid() {
  shown_ = -1;
  // With no path, Update may let this photo's thumbnail go with its page.
  fullPath_.clear();
  ShowWhole(nullptr);  // the whole photo is not kept once out of sight
  ShowViews();
}

void AlbumPanel::ShowNext() {
  PlayTap();
  ShowFull(shown_ + 1);
}

void AlbumPanel::ShowPrevious() {
  PlayTap();
  ShowFull(shown_ - 1);
}

void AlbumPanel::OnPhotoTapped() { PlayTap(); }

void AlbumPanel::OnEmptyTapped() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayCameraSound();
}

// Steps back one layer at a time: first the confirmation, then the whole photo. On the grid it
// returns false, leaving the key to the caller.
bool AlbumPanel::OnBackKey() {
  if (IsShown(confirmView)) {
    OnCancelDelete();
    return true;
  }
  if (shown_ >= 0) {
    PlayButton();
    ShowGrid();
    return true;
  }
  return false;
}

void AlbumPanel::OnClickDelete() {
  PlayButton();
  const AlbumPhoto* shown = Shown();
  if (!shown) return;
  // Asked before the gate opens, so a photo that changes or goes while the gate is up is noticed.
  question_.Ask(*shown);
  // The gate may outlive this screen: the answer finds the album through a handle, or not at all.
  Ref<AlbumPanel> self(this);
  GrownUpGate::Ask(GrownUpTexts::kToDeletePhoto, [self](GrownUpGate&) {
    if (AlbumPanel* panel = self.Get()) panel->OnGrownUpSolved();
  });
}

void AlbumPanel::OnGrownUpSolved() {
  // The listing may have changed while the gate was up, so the photo is checked again before the
  // confirmation shows.
  if (!question_.StillFits(Shown())) {
    CloseQuestionIfMoved();
    return;
  }
  Fit(confirmPicture.Get(), ThumbnailOf(fullPath_), confirmBox);
  Show(confirmView, true);
}

void AlbumPanel::OnCancelDelete() {
  PlayButton();
  question_.Close();
  Show(confirmView, false);
}

void AlbumPanel::OnConfirmDelete() {
  Show(confirmView, false);
  using Outcome = AlbumDeleteQuestion::Outcome;
  switch (question_.Carry(Shown(), CacheFolder::Path())) {
    case Outcome::NotAsked: return;
    case Outcome::Changed:
      PlayButton();
      // Asks for a listing now, without waiting for the next rescan, so the album picks up the
      // changed file.
      if (worker_) worker_->WantListing(folder_);
      return;
    case Outcome::Failed: PlayButton(); return;
    case Outcome::Trashed: break;
  }
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayDeleteSound();
  // The photo that moves into this place is shown next: deleting number 1 shows the old number 2,
  // and deleting the last shows the one before it.
  const int index = shown_;
  // Removed here without waiting for a rescan, so a later listing without the file matches photos_
  // and rebuilds nothing.
  Forget(fullPath_);
  Rebuild();
  if (photos_.empty())
    ShowGrid();
  else
    ShowFull(std::min(index, int(photos_.size()) - 1));
}

void AlbumPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(pages, board, slots, home, gridButton, deleteButton, gridView, emptyView, fullView, confirmView, fullPicture, fullMat,
        confirmPicture, fullPrevious, fullNext);
}
