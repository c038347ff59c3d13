#include "album/AlbumPanel.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "album/PhotoFit.h"
#include "album/ThumbnailWorker.h"
#include "album/Thumbnails.h"
#include "platform/ui/MyScrollView.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/GrownUpTexts.h"
#include "platform/device/PhotoBin.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/FocusStart.h"
#include "platform/ui/BoxCollider.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"

namespace {
std::string PhotoCount(size_t n) { return std::to_string(n) + (n == 1 ? " photo" : " photos"); }

std::string Key(const AlbumPhoto& photo) {
  return photo.path + '\n' + std::to_string(photo.size) + '\n' + std::to_string(photo.modifiedNs);
}

void Show(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const ObjectRef& object) {
  GameObject* o = object.Get();
  return o && o->ActiveSelf();
}

// Shows `picture` as large as fits in `box`, keeping its proportions.
void Fit(UITexture* widget, std::shared_ptr<Texture> picture, Vector2 box) {
  if (!widget) return;
  widget->SetTexture(picture);
  if (!picture) return;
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
  const bool upright = picture && picture->Height() > picture->Width();
  if (auto* frame = cell->GetComponent<UISprite>()) {
    const char* name = upright ? album::kUprightFramePicture : album::kFramePicture;
    if (frame->spriteName != name) frame->SetSpriteName(name);
    const Vector2 size = upright ? album::kUprightFrame : album::kFrame;
    frame->width = size.x;
    frame->height = size.y;
  }
  if (!upright) {
    if (widget) widget->uvRect = {0, 0, 1, 1};
    Fit(widget, std::move(picture), wideBox);
    return;
  }
  if (!widget) return;
  const Vector2 box = album::kUprightFrame - Vector2{album::kFrame.x - wideBox.x, album::kFrame.y - wideBox.y};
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
    boxes.push_back({box.x + at.x, box.y + at.y, box.width, box.height});
  }
  return boxes;
}

// Gone at the end of the frame, but out of sight and out of its parent's count at once.
void Discard(GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  object->SetParent(nullptr);
  object->OwnerScene().Destroy(object);
}
}  // namespace

void AlbumPanel::OnEnable() { LayOut(); }  // drawn right on its first frame, whenever it opens

void AlbumPanel::Start() {
  folder_ = GallerySave::AlbumFolder(album);
  worker_ = std::make_shared<ThumbnailWorker>(CacheFolder::Path());
  worker_->WantListing(folder_);
  nextRescan_ = Time::UnscaledNow() + rescanSeconds;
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
  if (page != anchorPage_) {
    anchorPage_ = page;
    anchorPhoto_ = page * PhotosPerPage();
  }
  KeepPagesNear(page);
  if (page != requestedPage_) RequestThumbnails(page);
}

int AlbumPanel::PageCount() const {
  int perPage = PhotosPerPage();
  return perPage > 0 ? (int(photos_.size()) + perPage - 1) / perPage : 0;
}

int AlbumPanel::CurrentPage() const {
  PagedScrollView* paged = pager.Get();
  UIScrollView* view = paged ? paged->scrollView.Get() : nullptr;
  const float pageWidth = PageWidth();
  if (!view || pageWidth <= 0) return 0;
  float offset = paged->startingScrollPosition.x - view->gameObject()->localPosition.x;
  int page = int(std::lround(offset / pageWidth));
  return std::clamp(page, 0, std::max(0, PageCount() - 1));
}

std::shared_ptr<Texture> AlbumPanel::ThumbnailOf(const std::string& path) const {
  auto it = thumbnails_.find(path);
  return it == thumbnails_.end() ? nullptr : it->second;
}

bool AlbumPanel::Settled() const {
  return worker_ && listed_ && requestedPage_ == CurrentPage() && worker_->Idle();
}

bool AlbumPanel::WorkerFinished() const { return !worker_ || worker_->Finished(); }

void AlbumPanel::ApplyListing(std::vector<AlbumPhoto> now) {
  std::erase_if(now, [this](const AlbumPhoto& p) { return rejected_.count(Key(p)) > 0; });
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
  std::erase_if(thumbnails_, [this](const auto& entry) {
    return std::none_of(photos_.begin(), photos_.end(), [&](const AlbumPhoto& p) { return p.path == entry.first; });
  });
  Rebuild();
  if (shown_ >= 0) {
    auto it = std::find_if(photos_.begin(), photos_.end(), [this](const AlbumPhoto& p) { return p.path == fullPath_; });
    if (photos_.empty())
      ShowGrid();
    else if (it != photos_.end())
      shown_ = int(it - photos_.begin());
    else
      ShowFull(std::min(shown_, int(photos_.size()) - 1));  // the one shown is gone: its neighbour
  }
  ShowViews();
}

void AlbumPanel::Rebuild() {
  for (auto& [path, cell] : cells_) Discard(cell.Get());
  cells_.clear();
  built_.assign(size_t(PageCount()), false);
  requestedPage_ = -1;
  ArrangePages();
  // A page that no longer exists cannot stay on screen.
  if (PagedScrollView* paged = pager.Get()) {
    int last = std::max(0, PageCount() - 1);
    if (paged->currentScrolledElements > last || CurrentPage() > last) {
      paged->currentScrolledElements = last;
      paged->MoveBy(Vector3{PageWidth() * float(last), 0, 0});
    }
  }
}

void AlbumPanel::ArrangePages() {
  GameObject* holder = pages.Get();
  if (!holder) return;
  const int wanted = PageCount();
  std::vector<GameObject*> existing;
  for (const ObjectRef& child : holder->Children())
    if (GameObject* c = child.Get()) existing.push_back(c);
  for (int k = int(existing.size()); k < wanted; ++k)
    holder->OwnerScene().CreateObject("Page" + std::to_string(k), holder);
  for (int k = wanted; k < int(existing.size()); ++k) Discard(existing[size_t(k)]);
  const float pageWidth = PageWidth();
  if (auto* grid = holder->GetComponent<UIGrid>()) {
    grid->cellWidth = pageWidth;
    grid->Reposition();
  }
  // One clear rect over all pages: the scroll view keeps a drag within what it covers.
  if (GameObject* extent = contentExtent.Get())
    if (auto* rect = extent->GetComponent<UIColorRect>()) {
      const int count = std::max(1, wanted);
      rect->width = pageWidth * count;
      rect->height = gridShape.cell.y * float(gridShape.rows);
      extent->localPosition.x = holder->localPosition.x + pageWidth * (count - 1) * 0.5f;
    }
}

void AlbumPanel::KeepPagesNear(int page) {
  for (int k = 0; k < int(built_.size()); ++k) {
    bool near = std::abs(k - page) <= 1;
    bool kept = std::abs(k - page) <= 2;  // a little slack, so a drag back and forth rebuilds nothing
    if (near && !built_[size_t(k)]) BuildPage(k);
    if (!kept && built_[size_t(k)]) ReleasePage(k);
  }
}

void AlbumPanel::BuildPage(int page) {
  GameObject* holder = pages.Get();
  GameObject* original = cellTemplate.Get();
  if (!holder || !original || page >= holder->ChildCount()) return;
  GameObject* pageObject = holder->Children()[size_t(page)].Get();
  if (!pageObject) return;
  built_[size_t(page)] = true;
  const int first = page * PhotosPerPage();
  const int last = std::min(int(photos_.size()), first + PhotosPerPage());
  for (int i = first; i < last; ++i) {
    const int slot = i - first;
    const int columns = gridShape.columns, rows = gridShape.rows;
    const int column = slot % columns, row = slot / columns;
    GameObject* cell = pageObject->OwnerScene().Instantiate(original, pageObject);
    cell->name = "Photo" + std::to_string(i);
    // The newest photo is the album's main action for keys and controllers.
    if (i == 0) cell->AddComponent<FocusStart>();
    cell->localPosition = Vector3{(column - (columns - 1) * 0.5f) * gridShape.cell.x,
                                  ((rows - 1) * 0.5f - row) * gridShape.cell.y, 0};
    if (auto* button = cell->GetComponent<UIButton>())
      button->onClick = {Binding::Of(this, &AlbumPanel::OpenPhoto, i)};
    FitThumbnail(cell, ThumbnailOf(photos_[size_t(i)].path), thumbnailBox);
    cell->SetActive(true);
    cells_[photos_[size_t(i)].path] = cell->Ref();
  }
}

void AlbumPanel::ReleasePage(int page) {
  built_[size_t(page)] = false;
  const int first = page * PhotosPerPage();
  const int last = std::min(int(photos_.size()), first + PhotosPerPage());
  for (int i = first; i < last; ++i) {
    const std::string& path = photos_[size_t(i)].path;
    if (auto it = cells_.find(path); it != cells_.end()) {
      Discard(it->second.Get());
      cells_.erase(it);
    }
    if (path != fullPath_) thumbnails_.erase(path);  // the cache on disk brings it back quickly
  }
}

void AlbumPanel::RequestThumbnails(int page) {
  requestedPage_ = page;
  if (!worker_) return;
  std::vector<ThumbnailWorker::Job> jobs;
  // The page on screen first, then the one a finger most likely goes to next.
  for (int k : {page, page + 1, page - 1}) {
    if (k < 0 || k >= PageCount()) continue;
    const int first = k * PhotosPerPage();
    const int last = std::min(int(photos_.size()), first + PhotosPerPage());
    for (int i = first; i < last; ++i)
      if (!thumbnails_.count(photos_[size_t(i)].path)) jobs.push_back({photos_[size_t(i)], false});
  }
  worker_->WantThumbnails(std::move(jobs));
}

void AlbumPanel::TakeFinished() {
  if (!worker_) return;
  std::vector<std::string> gone;
  bool changed = false;
  for (ThumbnailWorker::Done& done : worker_->TakeDone()) {
    const AlbumPhoto& photo = done.job.photo;
    auto listed = std::find(photos_.begin(), photos_.end(), photo);
    if (listed == photos_.end()) continue;  // made for a photo the album no longer shows
    using Outcome = Thumbnails::Outcome;
    if (done.result.outcome == Outcome::Missing) {
      Log::Info("Album: " + photo.name + " is no longer in the album folder");
      gone.push_back(photo.path);
      continue;
    }
    if (done.result.outcome == Outcome::Broken) {
      Reject(photo, done.result.why);
      gone.push_back(photo.path);
      continue;
    }
    if (done.job.full) {
      if (shown_ >= 0 && photo.path == fullPath_) ShowWhole(done.result.picture);
      continue;
    }
    thumbnails_[photo.path] = done.result.picture;
    if (auto it = cells_.find(photo.path); it != cells_.end())
      FitThumbnail(it->second.Get(), done.result.picture, thumbnailBox);
    if (photo.path == fullPath_ && shown_ >= 0 && confirmPicture) Fit(confirmPicture.Get(), done.result.picture, confirmBox);
  }
  for (const std::string& path : gone) {
    Forget(path);
    changed = true;
  }
  if (!changed) return;
  Rebuild();
  if (shown_ >= 0) {
    if (photos_.empty()) {
      ShowGrid();
    } else {
      auto it = std::find_if(photos_.begin(), photos_.end(), [this](const AlbumPhoto& p) { return p.path == fullPath_; });
      if (it != photos_.end())
        shown_ = int(it - photos_.begin());
      else
        ShowFull(std::min(shown_, int(photos_.size()) - 1));
    }
  }
  ShowViews();
}

void AlbumPanel::Reject(const AlbumPhoto& photo, const std::string& why) {
  if (rejected_.insert(Key(photo)).second) Log::Warning("Album: skipped " + photo.path + ": " + why);
}

void AlbumPanel::Forget(const std::string& path) {
  std::erase_if(photos_, [&](const AlbumPhoto& p) { return p.path == path; });
  thumbnails_.erase(path);
}

void AlbumPanel::ShowViews() {
  const bool empty = listed_ && photos_.empty();
  const bool full = shown_ >= 0 && !empty;
  Show(emptyView, empty);
  Show(gridView, listed_ && !empty && !full);
  Show(fullView, full);
  if (!full) Show(confirmView, false);
  CloseQuestionIfMoved();
}

bool AlbumPanel::QuestionStillFits() const {
  return askedAbout_ && shown_ >= 0 && shown_ < int(photos_.size()) && photos_[size_t(shown_)] == *askedAbout_;
}

void AlbumPanel::CloseQuestionIfMoved() {
  if (!askedAbout_ || QuestionStillFits()) return;
  Log::Info("Album: the delete question about " + askedAbout_->name + " closed: that photo is no longer shown");
  askedAbout_.reset();
  Show(confirmView, false);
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
  ShowFull(index);
}

void AlbumPanel::ShowFull(int index) {
  if (index < 0 || index >= int(photos_.size())) return;
  shown_ = index;
  const AlbumPhoto& photo = photos_[size_t(index)];
  fullPath_ = photo.path;
  // The thumbnail stands in until the whole photo is read.
  ShowWhole(ThumbnailOf(photo.path));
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
  const Vector2 centre{at.x + at.width * 0.5f, at.y + at.height * 0.5f};
  widget->width = at.width;
  widget->height = at.height;
  MoveTo(widget->gameObject(), centre);
  if (UIColorRect* mat = fullMat.Get()) {
    mat->width = at.width + 2 * album::kMatBorder;
    mat->height = at.height + 2 * album::kMatBorder;
    MoveTo(mat->gameObject(), centre);
  }
}

void AlbumPanel::LayOut() {
  const Vector2 screen = ScreenUnits();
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
  if (UITexture* photo = fullPicture.Get()) ShowWhole(photo->mainTexture);
}

void AlbumPanel::LayOutGrid(const album::GridShape& shape) {
  gridShape = shape;
  if (GameObject* b = board.Get()) {
    if (auto* sprite = b->GetComponent<UISprite>()) {
      if (sprite->spriteName != shape.boardPicture) sprite->SetSpriteName(shape.boardPicture);
      sprite->width = shape.board.x;
      sprite->height = shape.board.y;
    }
    MoveTo(b, {0, shape.y});
  }
  MyScrollView* paged = pager.Get();
  GameObject* view = scroll.Get();
  if (!paged || !view) return;
  // The arrows show while pages lie beyond the place they were seen at.
  for (auto [arrow, x, seen] : {std::tuple{paged->previousArrow.Get(), -shape.arrowX, &paged->previousArrowPosition},
                                std::tuple{paged->nextArrow.Get(), shape.arrowX, &paged->nextArrowPosition}}) {
    MoveTo(arrow, {x, shape.y});
    *seen = Vector3{x, shape.y, 0};
  }
  // The pages go back to the first without a slide, and then to the one that holds the
  // photo the old page began with.
  if (auto* spring = view->GetComponent<SpringPanel>()) spring->SetEnabled(false);
  if (auto* clip = view->GetComponent<UIPanel>()) {
    clip->clipCenter = {};
    clip->clipSize = {PageWidth(), shape.cell.y * float(shape.rows) + 20};
  }
  view->localPosition = {0, shape.y, view->localPosition.z};
  paged->startingScrollPosition = view->localPosition;
  paged->currentScrolledElements = 0;
  if (listed_)
    Rebuild();
  else
    ArrangePages();
  ShowPage(PhotosPerPage() > 0 ? anchorPhoto_ / PhotosPerPage() : 0);
  anchorPage_ = CurrentPage();
}

void AlbumPanel::ShowPage(int page) {
  MyScrollView* paged = pager.Get();
  GameObject* view = scroll.Get();
  auto* clip = view ? view->GetComponent<UIPanel>() : nullptr;
  if (!paged || !clip) return;
  page = std::clamp(page, 0, std::max(0, PageCount() - 1));
  paged->currentScrolledElements = page;
  clip->MoveContentTo(paged->startingScrollPosition - Vector3{PageWidth() * float(page), 0, 0});
}

void AlbumPanel::ShowGrid() {
  shown_ = -1;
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

bool AlbumPanel::OnBackKey() {
  if (Shown(confirmView)) {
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
  if (shown_ < 0 || shown_ >= int(photos_.size())) return;
  askedAbout_ = photos_[size_t(shown_)];
  // The gate may outlive this screen: the answer finds the album through a handle, or not at all.
  Ref<AlbumPanel> self(this);
  GrownUpGate::Ask(GrownUpTexts::kToDeletePhoto, [self](GrownUpGate&) {
    if (AlbumPanel* panel = self.Get()) panel->OnGrownUpSolved();
  });
}

void AlbumPanel::OnGrownUpSolved() {
  if (!QuestionStillFits()) {
    CloseQuestionIfMoved();
    return;
  }
  Fit(confirmPicture.Get(), ThumbnailOf(fullPath_), confirmBox);
  Show(confirmView, true);
}

void AlbumPanel::OnCancelDelete() {
  PlayButton();
  askedAbout_.reset();
  Show(confirmView, false);
}

void AlbumPanel::OnConfirmDelete() {
  Show(confirmView, false);
  if (!QuestionStillFits()) {
    CloseQuestionIfMoved();
    return;
  }
  const AlbumPhoto photo = *askedAbout_;
  askedAbout_.reset();
  // The file may have been replaced since the folder was last looked at: only the photo the
  // question showed goes.
  struct stat now {};
  if (::stat(photo.path.c_str(), &now) != 0 || uint64_t(now.st_size) != photo.size ||
      int64_t(now.st_mtim.tv_sec) * 1000000000 + now.st_mtim.tv_nsec != photo.modifiedNs) {
    Log::Info("Album: " + photo.name + " changed since the question was asked; it stays where it is");
    PlayButton();
    if (worker_) worker_->WantListing(folder_);
    return;
  }
  std::string error;
  std::string done = PhotoBin::Discard(photo.path, error);
  if (done.empty()) {
    Log::Warning("Album: could not move " + photo.path + " to the trash: " + error);
    PlayButton();
    GrownUpGate::Tell(Tr(GrownUpTexts::kDeleteFailed));
    return;
  }
  Log::Info("Album: " + photo.path + " " + done);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayDeleteSound();
  std::error_code ignored;
  std::filesystem::remove(Thumbnails::CacheFile(photo, CacheFolder::Path()), ignored);
  const int index = shown_;
  Forget(photo.path);
  Rebuild();
  if (photos_.empty())
    ShowGrid();
  else
    ShowFull(std::min(index, int(photos_.size()) - 1));
}

void AlbumPanel::VisitHandles(HandleVisitor& visit) {
  BasePanel::VisitHandles(visit);
  visit(pager, scroll, board, home, gridButton, deleteButton, pages, contentExtent, cellTemplate, gridView, emptyView, fullView, confirmView,
        fullPicture, fullMat, confirmPicture, fullPrevious, fullNext, cells_);
}
