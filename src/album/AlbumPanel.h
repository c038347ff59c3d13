#pragma once
// The child's photo album: the camera's photos, newest first, as big thumbnails on pages
// that follow a finger; a tap shows a photo whole, with arrows and swipes to its neighbours.
// Thumbnails are made on a worker thread and only for the pages around the one on screen, so
// an album of thousands opens at once. Deleting needs a grown-up, and moves the photo to the
// desktop's trash. The grid and the whole photo follow the window's shape (AlbumLayout).
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "album/AlbumLayout.h"
#include "album/AlbumPhotos.h"
#include "core/BasePanel.h"
#include "platform/engine/ScreenLayout.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/BackKeyReceiver.h"

class MyScrollView;
class Texture;
class ThumbnailWorker;
class UIColorRect;
class UITexture;

class AlbumPanel : public BasePanel, public BackKeyReceiver, public ScreenLayout {
  DECLARE_COMPONENT(AlbumPanel)
 public:
  /// The camera's album (a folder inside the pictures folder).
  std::string album;
  /// Pages the grid's children by one (its grid's cell is one page wide).
  Ref<MyScrollView> pager;
  ObjectRef scroll;        // the clipping scroll view the pages move in
  ObjectRef board;         // the picture the pages lie on
  ObjectRef home, gridButton, deleteButton;  // the buttons in the stage's top corners
  ObjectRef pages;         // the grid whose children are the pages
  ObjectRef contentExtent; // a clear rect over every page, so a drag can reach the last one
  ObjectRef cellTemplate;  // one thumbnail cell (switched off), copied onto the pages
  ObjectRef gridView, emptyView, fullView, confirmView;
  Ref<UITexture> fullPicture;
  Ref<UIColorRect> fullMat;  // the white border around the whole photo, fitted to it
  Ref<UITexture> confirmPicture;
  ObjectRef fullPrevious, fullNext;
  /// The grid's shape on the screen it was last laid out for.
  album::GridShape gridShape;
  Vector2 thumbnailBox{236, 148};
  Vector2 confirmBox{300, 190};
  /// How often the folder is looked at again for photos changed outside the game.
  float rescanSeconds = 2;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnScreenChanged() override { LayOut(); }
  void OnDestroy() override;
  /// Closes the delete question, then the whole photo; in the grid it leaves the key to the
  /// navigation, which steps back to the menu.
  bool OnBackKey() override;

  void OnClickHome();
  void OpenPhoto(int index);
  void ShowGrid();
  void ShowNext();
  void ShowPrevious();
  void OnPhotoTapped();
  void OnEmptyTapped();
  void OnClickDelete();
  void OnConfirmDelete();
  void OnCancelDelete();
  /// The grown-up gate was answered right: the grown-up is asked to confirm.
  void OnGrownUpSolved();

  const std::vector<AlbumPhoto>& Photos() const { return photos_; }
  /// The page on screen, from where the pages stand (dragged or paged).
  int CurrentPage() const;
  int PageCount() const;
  /// The photo shown whole, or -1 in the grid.
  int ShownPhoto() const { return shown_; }
  /// The thumbnail held for a photo, or nullptr while it is being made.
  std::shared_ptr<Texture> ThumbnailOf(const std::string& path) const;
  /// True once the folder is listed, the pages around the one on screen were asked for, and
  /// the worker has nothing left to do or to hand over.
  bool Settled() const;
  /// True when the worker has done all that was asked of it so far (a walk that must play
  /// the same way each time waits for this before its next frame).
  bool WorkerFinished() const;
  /// Lays the grid, the buttons and the whole photo out for the screen's size, if it changed
  /// since the last time; the grid then shows the page holding the first photo of the page
  /// the child last went to.
  void LayOut();

 private:
  int PhotosPerPage() const { return gridShape.PerPage(); }
  float PageWidth() const { return gridShape.cell.x * float(gridShape.columns); }
  void LayOutGrid(const album::GridShape& shape);
  void ShowPage(int page);
  void ApplyListing(std::vector<AlbumPhoto> now);
  void Rebuild();
  void ArrangePages();
  void KeepPagesNear(int page);
  void BuildPage(int page);
  void ReleasePage(int page);
  void RequestThumbnails(int page);
  void TakeFinished();
  void Reject(const AlbumPhoto& photo, const std::string& why);
  void Forget(const std::string& path);
  void ShowFull(int index);
  void ShowWhole(std::shared_ptr<Texture> picture);
  void ShowViews();
  /// Whether the delete question (asked, or up) is still about the photo shown.
  bool QuestionStillFits() const;
  void CloseQuestionIfMoved();
  void PlayButton() const;
  void PlayTap() const;

  std::string folder_;
  std::shared_ptr<ThumbnailWorker> worker_;
  std::vector<AlbumPhoto> photos_;
  std::map<std::string, std::shared_ptr<Texture>> thumbnails_;
  std::map<std::string, ObjectRef> cells_;
  std::set<std::string> rejected_;  // path, size and time of photos skipped, warned about once
  std::vector<bool> built_;
  int requestedPage_ = -1;
  int shown_ = -1;
  std::string fullPath_;
  // The photo the delete question is about, from the Delete tap to the answer: the question
  // closes when that photo leaves the list or another is shown, and Yes acts on it alone.
  std::optional<AlbumPhoto> askedAbout_;
  double nextRescan_ = 0;
  bool listed_ = false;  // the first listing arrived: until then no view shows
  Vector2 laidOutFor_;   // the screen's size in units at the last layout
  // The first photo of the page the child last went to: a window dragged through several
  // shapes brings back the page holding it, rather than drifting to the first page.
  int anchorPhoto_ = 0;
  int anchorPage_ = 0;
};
