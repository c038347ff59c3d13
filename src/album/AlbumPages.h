#pragma once
// The album grid's pages: one page per `GridShape::PerPage()` photos, side by side in a
// clipping scroll view that a finger or the arrows move a page at a time. Only the pages next
// to the one on screen hold cells, so an album of thousands costs a few hundred empty page
// objects; the cells of a page further away go, and so do their thumbnails.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "album/AlbumLayout.h"
#include "album/AlbumPhotos.h"
#include "platform/engine/Handle.h"

class HandleVisitor;
class MyScrollView;

class AlbumPages {
 public:
  /// Pages the grid's children by one (its grid's cell is one page wide).
  Ref<MyScrollView> pager;
  ObjectRef scroll;         // the clipping scroll view the pages move in
  ObjectRef holder;         // the grid whose children are the pages
  ObjectRef contentExtent;  // a clear rect over every page, so a drag can reach the last one
  ObjectRef cellTemplate;   // one thumbnail cell (switched off), copied onto the pages
  /// The grid's shape on the screen it was last laid out for.
  album::GridShape shape;

  /// Dresses a new cell for the photo at `index` (its picture, what a tap on it does).
  using Dress = std::function<void(GameObject* cell, int index)>;
  /// Told of each photo whose cell went with its page.
  using Released = std::function<void(const std::string& path)>;

  int PerPage() const { return shape.PerPage(); }
  float PageWidth() const { return shape.cell.x * float(shape.columns); }
  int PageCount(size_t photos) const;
  /// The page on screen, from where the pages stand (dragged or paged).
  int CurrentPage(size_t photos) const;
  /// The cell showing the photo at `path`, if its page holds cells.
  GameObject* CellOf(const std::string& path) const;

  /// Takes `newShape`: the clip window, the arrows and the pages, back on the first page
  /// without a slide; `listed` says whether the photos are known yet (else only the pages).
  void SetShape(const album::GridShape& newShape, const std::vector<AlbumPhoto>& photos, bool listed);
  /// Drops every cell and makes as many pages as `photos` fill; a page that no longer exists
  /// leaves the screen for the last one.
  void Rebuild(const std::vector<AlbumPhoto>& photos);
  /// Makes or drops page objects to fit the photos, and sizes the pages' grid and extent.
  void Arrange(size_t photos);
  /// Cells on the pages beside `page`, none on those two or more pages away.
  void KeepNear(int page, const std::vector<AlbumPhoto>& photos, const Dress& dress, const Released& released);
  /// Moves the pages at once so that `page` is on screen.
  void ShowPage(int page, size_t photos);

  void VisitHandles(HandleVisitor& visit);

 private:
  void Build(int page, const std::vector<AlbumPhoto>& photos, const Dress& dress);
  void Release(int page, const std::vector<AlbumPhoto>& photos, const Released& released);

  std::map<std::string, ObjectRef> cells_;
  std::vector<bool> built_;
};
