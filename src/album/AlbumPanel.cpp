#include "album/AlbumPanel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "album/ThumbnailWorker.h"
#include "album/Thumbnails.h"
#include "building/PagedScrollView.h"
#include "core/GameNavigationController.h"
#include "core/SoundManager.h"
#include "platform/device/GallerySave.h"
#include "platform/device/GrownUpGate.h"
#include "platform/device/Trash.h"
#include "platform/engine/CacheFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColorRect.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITexture.h"

namespace {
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

// Gone at the end of the frame, but out of sight and out of its parent's count at once.
void Discard(GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  object->SetParent(nullptr);
  object->OwnerScene().Destroy(object);
}
}  // namespace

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
  float pageWidth = cellSpacing.x * columns;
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

void AlbumPanel::ApplyListing(std::vector<AlbumPhoto> now) {
  std::erase_if(now, [this](const AlbumPhoto& p) { return rejected_.count(Key(p)) > 0; });
  if (!listed_) {
    listed_ = true;
    photos_ = std::move(now);
    Log::Info("Album: " + std::to_string(photos_.size()) + " photos in " + (folder_.empty() ? "(none)" : folder_));
    Rebuild();
    ShowViews();
    return;
  }
  if (now == photos_) return;
  Log::Info("Album: the folder changed outside the game; " + std::to_string(now.size()) + " photos now");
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
      paged->MoveBy(Vector3{cellSpacing.x * columns * last, 0, 0});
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
  const float pageWidth = cellSpacing.x * columns;
  if (auto* grid = holder->GetComponent<UIGrid>()) {
    grid->cellWidth = pageWidth;
    grid->Reposition();
  }
  // One clear rect over all pages: the scroll view keeps a drag within what it covers.
  if (GameObject* extent = contentExtent.Get())
    if (auto* rect = extent->GetComponent<UIColorRect>()) {
      const int count = std::max(1, wanted);
      rect->width = pageWidth * count;
      rect->height = cellSpacing.y * rows;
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
    const int column = slot % columns, row = slot / columns;
    GameObject* cell = pageObject->OwnerScene().Instantiate(original, pageObject);
    cell->name = "Photo" + std::to_string(i);
    cell->localPosition = Vector3{(column - (columns - 1) * 0.5f) * cellSpacing.x,
                                  ((rows - 1) * 0.5f - row) * cellSpacing.y, 0};
    if (auto* button = cell->GetComponent<UIButton>())
      button->onClick = {Binding::Of(this, &AlbumPanel::OpenPhoto, i)};
    GameObject* picture = cell->FindChild("Picture");
    Fit(picture ? picture->GetComponent<UITexture>() : nullptr, ThumbnailOf(photos_[size_t(i)].path),
        thumbnailBox);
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
      if (GameObject* cell = it->second.Get())
        if (GameObject* picture = cell->FindChild("Picture"))
          Fit(picture->GetComponent<UITexture>(), done.result.picture, thumbnailBox);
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
  Fit(widget, picture, fullBox);
  if (UIColorRect* mat = fullMat.Get()) {
    mat->width = (picture && widget ? widget->width : fullBox.x) + 24;
    mat->height = (picture && widget ? widget->height : fullBox.y) + 24;
  }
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
  if (shown_ < 0) return;
  // The gate may outlive this screen: the answer finds the album through a handle, or not at all.
  Ref<AlbumPanel> self(this);
  GrownUpGate::Ask([self](GrownUpGate&) {
    if (AlbumPanel* panel = self.Get()) panel->OnGrownUpSolved();
  });
}

void AlbumPanel::OnGrownUpSolved() {
  if (shown_ < 0) return;
  Fit(confirmPicture.Get(), ThumbnailOf(fullPath_), confirmBox);
  Show(confirmView, true);
}

void AlbumPanel::OnCancelDelete() {
  PlayButton();
  Show(confirmView, false);
}

void AlbumPanel::OnConfirmDelete() {
  Show(confirmView, false);
  if (shown_ < 0) return;
  const AlbumPhoto photo = photos_[size_t(shown_)];
  std::string error;
  std::string trashed = Trash::MoveToTrash(photo.path, Trash::HomeTrash(), error);
  if (trashed.empty()) {
    Log::Warning("Album: could not move " + photo.path + " to the trash: " + error);
    PlayButton();
    return;
  }
  Log::Info("Album: moved " + photo.path + " to the trash as " + trashed);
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
  visit(pager, pages, contentExtent, cellTemplate, gridView, emptyView, fullView, confirmView,
        fullPicture, fullMat, confirmPicture, fullPrevious, fullNext, cells_);
}
