#pragma once
// The child's photo album: the camera's photos, newest first, as big thumbnails on pages
// that follow a finger; a tap shows a photo whole, with arrows and swipes to its neighbours.
// The panel is the screen: which view shows (grid, empty album, whole photo, delete question),
// where things go for the window's shape (AlbumLayout), and what the worker thread lists and
// makes. The pages and their cells are AlbumPages, the thumbnails held AlbumThumbnails, the
// delete question AlbumDeleteQuestion.
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumDeleteQuestion.h"
#include "album/AlbumLayout.h"
#include "album/AlbumPages.h"
#include "album/AlbumPhotos.h"
#include "album/AlbumThumbnails.h"
#include "core/BasePanel.h"
#include "platform/engine/ScreenLayout.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/ui/BackKeyReceiver.h"

class AlbumSlots;
class Texture;
class ThumbnailWorker;
class UIColorRect;
class UITexture;

class AlbumPanel : public BasePanel, public BackKeyReceiver, public ScreenLayout {
  DECLARE_COMPONENT(AlbumPanel)
 public:
  /// The camera's album (a folder inside the pictures folder).
  std::string album;
  /// The grid's pages, their scroll view and the cell copied onto them.
  AlbumPages pages;
  ObjectRef board;         // the picture the pages lie on
  Ref<AlbumSlots> slots;   // the marks on the board where a page has room
  ObjectRef home, gridButton, deleteButton;  // the buttons in the stage's top corners
  ObjectRef gridView, emptyView, fullView, confirmView;
  Ref<UITexture> fullPicture;
  Ref<UIColorRect> fullMat;  // the white border around the whole photo, fitted to it
  Ref<UITexture> confirmPicture;
  ObjectRef fullPrevious, fullNext;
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
  /// The grid's shape on the screen it was last laid out for.
  const album::GridShape& Grid() const { return pages.shape; }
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
  void LayOutGrid(const album::GridShape& shape);
  void ApplyListing(std::vector<AlbumPhoto> now);
  void Rebuild();
  void DressCell(GameObject* cell, int index);
  void RequestThumbnails(int page);
  void TakeFinished();
  void Forget(const std::string& path);
  /// After photos left the list: the one shown stays, or its neighbour shows, or the grid.
  void FollowShownPhoto();
  void ShowFull(int index);
  void ShowWhole(std::shared_ptr<Texture> picture);
  void ShowViews();
  /// The photo shown whole, or nullptr in the grid.
  const AlbumPhoto* Shown() const;
  void CloseQuestionIfMoved();
  void PlayButton() const;
  void PlayTap() const;

  std::string folder_;
  std::shared_ptr<ThumbnailWorker> worker_;
  std::vector<AlbumPhoto> photos_;
  AlbumThumbnails thumbnails_;
  AlbumDeleteQuestion question_;
  int shown_ = -1;
  std::string fullPath_;
  double nextRescan_ = 0;
  bool listed_ = false;  // the first listing arrived: until then no view shows
  Vector2 laidOutFor_;   // the screen's size in units at the last layout
  // The first photo of the page the child last went to: a window dragged through several
  // shapes brings back the page holding it, rather than drifting to the first page.
  int anchorPhoto_ = 0;
  int anchorPage_ = 0;
};
