/*
 * Expands GraphicData.def twice, into the static fields and into the table that ties each to its
 * style-sheet source. Being static, the fields outlive the model, so the destructor walks that
 * table to empty them.
 */
#include "client/model/GraphicData.h"

namespace qv {

#define QV_GRAPHIC(Type, name, selector, property) Observable<Type> GraphicData::name;
#include "client/model/GraphicData.def"
#undef QV_GRAPHIC

std::span<const GraphicData::Source> GraphicData::graphicSources() {
  static constexpr Source SOURCES[] = {
#define QV_GRAPHIC(Type, name, selector, property) {selector, property, &name},
#include "client/model/GraphicData.def"
#undef QV_GRAPHIC
  };
  return SOURCES;
}

GraphicData::~GraphicData() {
  for (const auto& source : graphicSources()) std::visit([](auto* field) { field->set({}); }, source.field);
}

}  // namespace qv
