#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Subscription.h"
#include "platform/Input.h"
#include "platform/Surface.h"

namespace qv {

struct Cursor {
  enum class Shape { Arrow, Hand, Text, Busy };

  Shape shape = Shape::Arrow;
  PictureRef picture;  ///< Shown in place of the shape, centred on the pointer.

  bool operator==(const Cursor&) const = default;
};

/// The panel on the host's screen.
class Scene {
public:
  static constexpr Size SIZE{313, 532};

  virtual ~Scene() = default;

  virtual Surface& root() = 0;
  virtual std::unique_ptr<Surface> makeSurface() = 0;
  virtual std::unique_ptr<TextSurface> makeText() = 0;
  virtual std::unique_ptr<FieldSurface> makeField() = 0;

  /// Decodes bytes from outside as an image and as nothing else. Calls back later, with null when they are none.
  virtual Subscription decodePicture(Bytes bytes, std::function<void(PictureRef)> done) = 0;

  /// Null stops the reports.
  virtual void setInputSink(InputSink* sink) = 0;
  /// Gives the caret to a field, or with null takes it from any. Keys are reported either way.
  virtual void focusField(FieldSurface* field) = 0;
  virtual void setCursor(const Cursor& cursor) = 0;
};

}  // namespace qv
