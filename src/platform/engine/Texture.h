#pragma once
// A picture in memory: 32-bit RGBA or 24-bit RGB pixels plus what the drawing backend keeps
// for it. Pixel coordinates put (0, 0) at the bottom-left corner, as texture coordinates do;
// rows are stored top row first, as image files and the screen store them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

enum class TextureFormat { RGBA32, RGB24 };

class RowsAhead;

/// Takes rows of RGBA pixels (top row first) as a picture is made: from any thread, each row once.
class PixelRows {
 public:
  virtual ~PixelRows() = default;
  /// Rows `top`..`top + count`, `width` pixels each, `pitch` bytes apart.
  virtual void Put(int top, int count, const uint8_t* rgba, size_t pitch) = 0;
};

/// The drawing backend's own copy of a picture, taking its rows as they are made, so its
/// pixels never exist in the picture itself.
class BackendRows : public PixelRows {
 public:
  /// On the thread that asked for it, once every row is in (`made`) or making them failed
  /// (then the copy is left empty, as a picture that could not be decoded is drawn).
  virtual void Finish(bool made) = 0;
};

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Fills a picture's pixels (top row first, tightly packed); false when it cannot.
  using PixelSource = std::function<bool(uint8_t* pixels, int width, int height, TextureFormat format)>;
  /// Makes an RGBA picture at `width` × `height` into `out` band by band; false when it cannot.
  using RowSource = std::function<bool(PixelRows& out, int width, int height)>;
  /// Where the backend takes a picture's rows straight (nullptr: made in its own pixels).
  using StraightCopy = std::function<std::unique_ptr<BackendRows>(const Texture& texture)>;

  static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  /// A transparent RGBA picture to paint on. Where the drawing backend lends its own copy's
  /// pixels (PixelLender), they are this picture's: it is drawn from where it is painted and
  /// never uploaded, one buffer in place of two.
  static std::shared_ptr<Texture> CreatePaintable(int width, int height);
  /// A picture whose pixels are made by `source` only when first needed (drawn or read), and
  /// again after ReleasePixels. Writing to its pixels makes them its own for good.
  /// `anySize`: the source draws the picture at whatever size it is given (an SVG).
  static std::shared_ptr<Texture> CreateDeferred(int width, int height, TextureFormat format, PixelSource source,
                                                 bool anySize = false);
  /// The same for an RGBA picture made in rows at any size (an SVG), which the backend may take
  /// straight into its own copy (DecodeTogether).
  static std::shared_ptr<Texture> CreateDeferred(int width, int height, RowSource source);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  int BytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 3; }
  /// The resource name it was loaded by, without its folder ("Sauce3"); empty when made at run time.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  /// Size in virtual units when drawn pixel-perfect (an SVG's own width and height, which may
  /// be rasterised at a higher resolution); the pixel size unless set.
  float NativeWidth() const { return nativeWidth_ > 0 ? nativeWidth_ : float(width_); }
  float NativeHeight() const { return nativeHeight_ > 0 ? nativeHeight_ : float(height_); }
  void SetNativeSize(float w, float h) {
    nativeWidth_ = w;
    nativeHeight_ = h;
  }

  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);
  /// Top row first, tightly packed.
  uint8_t* Data() {
    Own();
    return Bytes();
  }
  const uint8_t* Data() const {
    EnsurePixels();
    return Bytes();
  }
  /// The pixels into `out` as `format` (tightly packed, top row first; RGB widened opaque),
  /// made straight from the source when they are not in memory, and not kept; false when
  /// making them failed.
  bool PixelsInto(uint8_t* out, TextureFormat format) const;
  /// Whether the CPU pixels are in memory now.
  bool PixelsResident() const { return resident_; }
  /// Frees the CPU pixels of a reloadable picture (the backend keeps its own copy); nothing
  /// for a picture whose pixels exist only here.
  void ReleasePixels() const;
  /// Whether RasterAt can make this picture at another size.
  bool RastersAtAnySize() const { return anySize_ && (source_ || rowSource_); }
  /// The same picture made at `width` × `height` pixels (deferred too), shared by everyone who
  /// asks for that size while anyone holds it; nullptr when its source cannot draw other sizes.
  std::shared_ptr<Texture> RasterAt(int width, int height) const;
  /// Makes this picture at `width` × `height` on the file worker and lets the pixels go, for a
  /// source that remembers what it made (a screen's backdrop, see sdl/RasterMemory): the
  /// frame that first shows it finds it made. Nothing for a picture not made in rows.
  void MakeAhead(int width, int height) const;
  /// Starts making this picture's rows on a thread of its own, for a frame that will draw it
  /// soon (the first screen's backdrop, while the window opens): that frame takes the rows
  /// made instead of making them. Nothing for a picture that is not made in rows or is made.
  void StartMaking() const;
  /// Rows started by StartMaking wait for the frame that takes them.
  bool MadeAheadWaiting() const { return ahead_ != nullptr; }
  /// Lets rows made ahead that no frame took go, off the caller's thread if still being made.
  void LetAheadGo() const;
  /// Makes the pixels of every picture in `textures` that still waits for them, several at a
  /// time on worker threads (a screen's first frame needs them all at once). `ready` runs on
  /// the caller's thread for each as soon as it is made (the backend takes it, and its pixels
  /// may go). A picture starts only while those being made or waiting for `ready` hold at
  /// most `budgetBytes` with it; one alone always may, and one larger than the budget lets the
  /// others be made beside it within the budget (the frame waits for the largest anyway). A picture made in rows for which
  /// `straight` gives the backend's copy goes there instead (its pixels stay unmade, and
  /// `ready` is not called for it).
  static void DecodeTogether(const std::vector<const Texture*>& textures,
                             const std::function<void(const Texture&)>& ready = {},
                             size_t budgetBytes = SIZE_MAX, const StraightCopy& straight = {});
  /// What makes this picture in rows (an SVG), copied for a thread that makes it while this
  /// one may change; empty for a picture made otherwise.
  RowSource RowMaker() const { return rowSource_; }
  size_t Stride() const { return static_cast<size_t>(width_) * BytesPerPixel(); }

  /// Copies the drawn frame's pixels in `source` (window pixels, bottom-left origin) to
  /// (destX, destY) of this texture. False when no frame has been drawn.
  bool ReadPixels(Rect source, int destX, int destY);
  /// Marks the pixels changed so the drawing backend uploads them before the next draw.
  void Apply() {
    ++version_;
    changedWhole_ = true;
    recent_.clear();
    wholeAt_ = version_;
  }
  /// Marks only the pixels in `x0..x1` × `y0..y1` (bottom-left origin, exclusive ends)
  /// changed: the backend may upload just that rectangle.
  void Apply(int x0, int y0, int x1, int y1);
  /// The rows (top first) and columns changed since the last call, and whether that is the
  /// whole picture; for the drawing backend, which then starts counting afresh.
  struct ChangedRect {
    bool whole = true;
    int x0 = 0, top = 0, x1 = 0, bottom = 0;
  };
  ChangedRect TakeChanges() const;
  /// What changed after `version` until now, for a drawer that kept that version: the
  /// rectangle, or whole when that is not known (a whole change, or too many steps ago).
  ChangedRect ChangedSince(uint64_t version) const;
  uint64_t Version() const { return version_; }
  /// Unique for the process: a new picture never passes for an old one at the same address.
  uint64_t Id() const { return id_; }
  /// Keeps the backend's copy while nothing shows the picture, within the backend's budget
  /// for kept copies: for a card shown again and again over the game (the grown-ups' gate at
  /// every share), not made again each time. Its rasters at other sizes keep theirs too.
  void KeepBackendCopy();
  bool KeepsBackendCopy() const { return keepBackendCopy_; }

  /// An independent copy with the same pixels and name.
  std::shared_ptr<Texture> Copy() const;
  /// A 24-bit copy for a picture known to be opaque (a read frame): its alpha is dropped, a
  /// quarter less memory.
  std::shared_ptr<Texture> OpaqueCopy() const;

  /// Slot for the drawing backend's own copy (a GPU texture); released with the texture.
  struct BackendData {
    void* handle = nullptr;
    uint64_t version = 0;
    std::function<void(void*)> release;
  };
  BackendData& Backend() const { return backend_; }
  /// For a PixelLender: the picture's pixels are `pixels` from now on (its own are freed),
  /// tightly packed top row first, until TakeBackPixels.
  void UseLentPixels(uint8_t* pixels);
  /// Whether the pixels are the backend's (drawn from where they are painted).
  bool PixelsLent() const { return lent_ != nullptr; }
  /// Copies the lent pixels into the picture's own, for a lender about to let them go.
  void TakeBackPixels() const;

 private:
  uint8_t* Bytes() const { return lent_ ? lent_ : pixels_.data(); }
  size_t ByteCount() const { return static_cast<size_t>(width_) * height_ * BytesPerPixel(); }
  Texture(int width, int height, TextureFormat format, bool allocate);
  void EnsurePixels() const;
  /// Runs the source into fresh pixels; false when it failed (the pixels stay empty).
  bool FillFromSource() const;
  void Own();
  int width_, height_;
  TextureFormat format_;
  mutable std::vector<uint8_t> pixels_;
  mutable uint8_t* lent_ = nullptr;  // a PixelLender's, in place of pixels_
  mutable bool resident_ = true;
  PixelSource source_;
  RowSource rowSource_;
  mutable std::shared_ptr<RowsAhead> ahead_;  // StartMaking's, until a frame takes them
  bool MakeRows(PixelRows& out) const;
  bool anySize_ = false;
  mutable std::vector<std::weak_ptr<Texture>> rasters_;  // RasterAt's, while held
  std::string name_;
  float nativeWidth_ = 0, nativeHeight_ = 0;
  uint64_t version_ = 1;
  uint64_t id_;
  bool keepBackendCopy_ = false;
  // The last few partial changes, one per version since `wholeAt_`, oldest first.
  struct Change {
    uint64_t version;
    int x0, top, x1, bottom;
  };
  std::vector<Change> recent_;
  uint64_t wholeAt_ = 1;
  mutable bool changedWhole_ = true;
  mutable int changedX0_ = 0, changedTop_ = 0, changedX1_ = 0, changedBottom_ = 0;
  mutable BackendData backend_;
};

// Gives a paintable picture the drawing backend's own pixels; provided by a backend that draws
// from memory it can write (SDL's software renderer).
class PixelLender {
 public:
  virtual ~PixelLender() = default;
  /// Makes `texture`'s pixels the backend's copy's (Texture::UseLentPixels), zeroed; false
  /// where it cannot (the picture then keeps pixels of its own and is uploaded).
  virtual bool Lend(Texture& texture) = 0;
  static PixelLender* Current();
  static void SetCurrent(PixelLender* lender);
};

// Reads the drawn frame; provided by the drawing backend.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  /// Copies window pixels (bottom-left origin) into `into` at (destX, destY).
  virtual bool ReadFrame(Rect source, Texture& into, int destX, int destY) = 0;
  static FrameSource* Current();
  static void SetCurrent(FrameSource* source);
};
