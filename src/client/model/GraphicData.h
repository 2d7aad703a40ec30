#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Observable.h"
#include "platform/Drawing.h"

namespace qv {

/// The pictures, colours and style names that code takes from the skin; GraphicData.def lists them. They are
/// members of the model (`QuorvaneModelLocator::BrokenImage`), and go back to empty with it.
class GraphicData {
public:
#define QV_GRAPHIC(Type, name, selector, property) static Observable<Type> name;
#include "client/model/GraphicData.def"
#undef QV_GRAPHIC

  /// One of the fields, and where a style sheet holds its value.
  struct Source {
    std::string_view selector;
    std::string_view property;
    std::variant<Observable<PictureRef>*, Observable<std::string>*, Observable<Rgb>*> field;
  };

  /// All fields, in the order in which they are copied from a style sheet.
  static std::span<const Source> graphicSources();

protected:
  ~GraphicData();
};

}  // namespace qv
