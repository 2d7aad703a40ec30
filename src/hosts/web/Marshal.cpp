/*
 * Builds the JavaScript objects through which the scene's values cross to the script. Small
 * overloads turn colors, shapes and optional values into a `val`, and the public ones nest their
 * results into whole drawings, texts and options. Defaults are resolved on the way, so the script
 * gets finished styles, gaps and picture sizes. Results are built afresh on each call, except for
 * pictures, whose object is kept with the picture and shared.
 */
#include "hosts/web/Marshal.h"

#include <fmt/format.h>

namespace qv::web {
namespace {

/// One property of an object under construction.
struct Property {
  // Converts at once, so that numbers, strings, flags and finished `val` objects can stand side by
  // side in one list.
  template <class T>
  Property(const char* name, const T& value) : name(name), value(value) {}

  const char* name;
  val value;
};

val object(std::initializer_list<Property> properties) {
  val result = val::object();
  for (const auto& [name, value] : properties) result.set(name, value);
  return result;
}

// `convert` gives whatever `push` can take: a `val` for nested objects, or the item itself with
// std::identity for plain numbers.
template <class Items, class Convert>
val array(const Items& items, Convert convert) {
  val result = val::array();
  for (const auto& item : items) result.call<void>("push", convert(item));
  return result;
}

// The enumerator's number is the index, so `words` must name every enumerator in the order of its
// declaration. Change the lists below together with their enums. For example, a value of 1 picks
// "ellipsis" from the flows.
template <class Enum>
val word(Enum value, std::initializer_list<const char*> words) {
  return val(words.begin()[static_cast<int>(value)]);
}

val marshal(TextAlign align) {
  return word(align, {"left", "center", "right"});
}

// The shift binds tighter than the mask, so each channel is moved down first and then cut to 8
// bits. A `rgb` of 0x3366CC with an alpha of 0.5 gives "rgb(51 102 204 / 0.5)".
val marshal(Color color) {
  return val(
      fmt::format("rgb({} {} {} / {})", color.rgb >> 16 & 255, color.rgb >> 8 & 255, color.rgb & 255, color.alpha));
}

val marshal(Point point) {
  return object({{"x", point.x}, {"y", point.y}});
}

val marshal(const Rect& rect) {
  return object({{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}});
}

val marshal(const Stroke& stroke) {
  return object({{"color", marshal(stroke.color)}, {"width", stroke.width}});
}

val marshal(const Shadow& shadow) {
  return object({{"color", marshal(shadow.color)}, {"blur", shadow.blur}, {"offset", marshal(shadow.offset)}});
}

// Overloads declared above are found by plain lookup; one declared further down would be found
// only through the namespace of T.
template <class T>
val marshal(const std::optional<T>& value) {
  return value ? marshal(*value) : val::undefined();
}

// The object is made once and kept in `decoded`, so later calls return the same one without asking
// the script for another address. Width and height are fixed at that moment, so the size must be
// known before a picture is first shown; WebScene::decodePicture sets it before handing the
// picture out. The cast below relies on `decoded` holding a `val` and nothing else in this host.
val marshal(const PictureRef& picture) {
  if (!picture) return val::undefined();
  if (!picture->decoded) {
    const val address = val::module_property("host").call<val>("pictureAddress", viewOf(asText(picture->bytes)));
    picture->decoded = std::make_shared<val>(
        object({{"address", address}, {"width", picture->size.width}, {"height", picture->size.height}}));
  }
  return *static_cast<const val*>(picture->decoded.get());
}

val marshal(const RectShape& shape) {
  return object({{"kind", val("rect")},
                 {"rect", marshal(shape.rect)},
                 {"corners", array(shape.corners, std::identity())},
                 {"fill", marshal(shape.fill)},
                 {"border", marshal(shape.border)}});
}

val marshal(const PathShape& shape) {
  return object({{"kind", val("path")},
                 {"points", array(shape.points, [](Point point) { return marshal(point); })},
                 {"stroke", marshal(shape.stroke)},
                 {"fill", marshal(shape.fill)}});
}

val marshal(const PictureShape& shape) {
  // Unpacked by name so that the script gets the four insets as an array in this order.
  const auto [top, right, bottom, left] = shape.slice;
  return object({{"kind", val("picture")},
                 {"rect", marshal(shape.rect)},
                 {"picture", marshal(shape.picture)},
                 {"slice", array(std::array{top, right, bottom, left}, std::identity())}});
}

/// How a run looks, with nothing left to inherit.
val marshalStyle(const TextFormat& format, const RichText::Run& run = {}) {
  // A link is underlined whatever the format says and takes the link color, unless the run brings
  // a color of its own. Bold, italic and underline are joined with "or": a run can add them to the
  // format but not take them away. The line height follows the run's own size. With the default
  // run, the result is the style of the format itself.
  const bool isLink = !run.link.empty();
  const double size = run.size.value_or(format.size);
  return object({{"size", size},
                 {"lineHeight", format.lineHeight(size)},
                 {"color", marshal(Color{run.color.value_or(isLink ? format.linkColor : format.color)})},
                 {"bold", format.bold || run.bold},
                 {"italic", format.italic || run.italic},
                 {"underline", format.underline || run.underline || isLink}});
}

/// A side that the text leaves open follows from the other one, so that the picture keeps its proportions.
Size shownSize(const RichText::Image& image, Size own) {
  // With a picture of 200 by 100 and only a width of 50 given, the height becomes 100 * 50 / 200 =
  // 25. The checks on `own` keep a zero side from being a divisor; such a picture falls back to
  // its own size, as does one with neither side given.
  if (image.width > 0 && image.height > 0) return {image.width, image.height};
  if (image.width > 0 && own.width > 0) return {image.width, own.height * image.width / own.width};
  if (image.height > 0 && own.height > 0) return {own.width * image.height / own.height, image.height};
  return own;
}

// Runs that have nothing to show are left out, so the array can be shorter than `paragraph.runs`,
// or empty.
val marshalRuns(const TextContent& content, const RichText::Paragraph& paragraph) {
  val runs = val::array();
  for (const auto& run : paragraph.runs) {
    val item = object({{"style", marshalStyle(content.format, run)}, {"link", run.link}});
    if (run.image) {
      const auto found = content.pictures.find(run.image->source);
      // A picture that is not in the map, or is there as null, drops its run. The content has to
      // be marshalled again once the picture is there.
      if (found == content.pictures.end() || !found->second) continue;
      const auto [width, height] = shownSize(*run.image, found->second->size);
      item.set("image", object({{"picture", marshal(found->second)}, {"width", width}, {"height", height}}));
    } else {
      if (run.text.empty()) continue;
      item.set("text", run.text);
    }
    runs.call<void>("push", item);
  }
  return runs;
}

}  // namespace

// Keeps the order of the shapes. Each alternative of the variant needs its own marshal() above, or
// this does not compile.
val marshal(const Drawing& drawing) {
  return array(drawing,
               [](const auto& any) { return std::visit([](const auto& shape) { return marshal(shape); }, any); });
}

val marshal(const Filters& filters) {
  return object(
      {{"shadow", marshal(filters.shadow)}, {"brightness", filters.brightness}, {"lightness", filters.lightness}});
}

val marshal(const Accessible& accessible) {
  const val role = word(accessible.role, {"", "button", "link", "checkbox", "radio", "textbox", "combobox", "listbox",
                                          "option", "dialog", "tooltip"});
  return object({{"role", role},
                 {"name", accessible.name},
                 {"id", accessible.id},
                 {"selected", accessible.selected},
                 {"disabled", accessible.disabled},
                 {"focused", accessible.focused}});
}

val marshal(const TextContent& content) {
  // The paragraph before the current one, needed for the gap. It points into `content`, which
  // outlives the loop.
  const RichText::Paragraph* previous = nullptr;
  const val paragraphs = array(content.text.paragraphs, [&](const RichText::Paragraph& paragraph) {
    // The gap is halved only between two list items; entering or leaving a list takes the full
    // one, and the first paragraph has none. A PARAGRAPH_GAP of 8 would give 0, 8 and 4 for a
    // plain paragraph followed by two items.
    const bool insideList = previous && previous->listDepth > 0 && paragraph.listDepth > 0;
    const double gap = previous ? TextFormat::PARAGRAPH_GAP / (insideList ? 2 : 1) : 0;
    previous = &paragraph;
    return object({{"runs", marshalRuns(content, paragraph)},
                   {"align", marshal(paragraph.align.value_or(content.format.align))},
                   {"gap", gap},
                   {"indent", paragraph.listDepth * TextFormat::LIST_INDENT},
                   {"marker", paragraph.marker}});
  });
  return object({{"paragraphs", paragraphs},
                 {"style", marshalStyle(content.format)},
                 {"flow", word(content.flow, {"natural", "ellipsis", "wrap"})}});
}

val marshal(const FieldOptions& options) {
  return object(
      {{"style", marshalStyle(options.format)}, {"align", marshal(options.format.align)}, {"masked", options.masked}});
}

val marshal(const Cursor& cursor) {
  return object(
      {{"shape", word(cursor.shape, {"default", "pointer", "text", "wait"})}, {"picture", marshal(cursor.picture)}});
}

}  // namespace qv::web
