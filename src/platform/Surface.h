#pragma once

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/RichText.h"
#include "platform/Drawing.h"

namespace qv {

/// A blurred silhouette behind a surface and its children: a glow, or with an offset a drop shadow.
struct Shadow {
  Color color;
  double blur = 0;  ///< How far it reaches beyond the silhouette.
  Point offset;

  bool operator==(const Shadow&) const = default;
};

struct Filters {
  std::optional<Shadow> shadow;
  double brightness = 1;  ///< Multiplies red, green and blue.
  double lightness = 0;   ///< Is added to red, green and blue, from -255 to 255.

  bool operator==(const Filters&) const = default;
};

enum class Role { None, Button, Link, CheckBox, Radio, TextField, ComboBox, List, ListItem, Dialog, ToolTip };

/// What assistive technology is told about a surface.
struct Accessible {
  Role role = Role::None;
  std::string name;
  std::string id;  ///< The component's own name, for scripts that drive the interface.
  bool selected = false;
  bool disabled = false;
  bool focused = false;

  bool operator==(const Accessible&) const = default;
};

/// A retained node of the scene. It paints its drawing, then its content, then its children. It takes no input of
/// its own. Destroying it takes it from its parent, and leaves its children without one.
class Surface {
public:
  virtual ~Surface() = default;

  /// In the parent's coordinates.
  virtual void setBounds(const Rect& bounds) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void setOpacity(double opacity) = 0;
  /// Cuts off what lies outside the bounds.
  virtual void setClipped(bool clipped) = 0;
  virtual void setFilters(const Filters& filters) = 0;
  virtual void setDrawing(const Drawing& drawing) = 0;
  virtual void setAccessible(const Accessible& accessible) = 0;

  /// Puts `child`, which has no parent, just beneath the child `before`; on top of all when that is null.
  virtual void insertChild(Surface& child, Surface* before) = 0;
  virtual void removeChild(Surface& child) = 0;
};

/// The product has one font: Liberation Sans, or Arial, which has the same metrics.
struct TextFormat {
  // Hosts lay text out by these, so that it takes the same room in each.
  static constexpr double PARAGRAPH_GAP = 6;  ///< Between paragraphs; half of it between two list items.
  static constexpr double LIST_INDENT = 14;   ///< For each level; the marker hangs in it.

  double size = 11;  ///< Pixels.
  Rgb color = 0;
  Rgb linkColor = 0;  ///< Links are also underlined.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  TextAlign align = TextAlign::Left;
  double leading = 0;  ///< Added to the height of every line.

  /// The height of a line whose largest text has `fontSize`. The glyphs stand centred in it.
  double lineHeight(double fontSize) const { return std::ceil(fontSize * 1.2) + leading; }

  bool operator==(const TextFormat&) const = default;
};

struct TextContent {
  enum class Flow {
    Natural,   ///< Lines end only where the text says so, and may run past the bounds.
    Ellipsis,  ///< One line, cut off with an ellipsis at the bounds.
    Wrap,      ///< Lines wrap at the bounds: between words, or inside a word that is too long.
  };

  RichText text;
  TextFormat format;
  Flow flow = Flow::Natural;
  std::map<std::string, PictureRef> pictures;  ///< By source. An image run without one takes no room.

  bool operator==(const TextContent&) const = default;
};

/// Shows text from the top of its bounds.
class TextSurface : public virtual Surface {
public:
  virtual void setContent(const TextContent& content) = 0;

  /// The room that the text takes, in whole pixels, when wrapped at `width`, or else with no line wrapped. The empty
  /// text takes one line. Works wherever the surface is, hidden or outside the scene too.
  virtual Size measure(std::optional<double> width) = 0;

  /// The address of the link at a point of the surface; empty when there is none.
  virtual std::string linkAt(Point point) = 0;
};

struct FieldOptions {
  TextFormat format;
  bool masked = false;

  bool operator==(const FieldOptions&) const = default;
};

/// The host's own single-line editor, with no frame, background or margin, its text centred between top and bottom.
class FieldSurface : public virtual Surface {
public:
  virtual void setOptions(const FieldOptions& options) = 0;
  /// Leaves the caret at the end, and does not call `edited`.
  virtual void setText(const std::string& text) = 0;
  virtual void selectAll() = 0;

  std::function<void(const std::string&)> edited;  ///< The user changed the text.
};

}  // namespace qv
