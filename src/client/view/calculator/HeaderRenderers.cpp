/*
 * Builds the header of a result item from its partner, and for an airline adds the flight numbers
 * to both the line and the tool tip.
 */
#include "client/view/calculator/HeaderRenderers.h"

#include "client/view/custcomps/SmartImage.h"
#include "core/Strings.h"
#include "ui/Label.h"

namespace qv {

HeaderRenderer::HeaderRenderer(const ResultPartner& partner) {
  set({.style = "calculatorHeader", .width = ui::FILL});
  add<SmartImage>({.width = 20, .height = 20}, partner.logo());
  add<ui::Label>({.style = "calculatorHeaderLabel", .width = ui::FILL}, partner.name());
  setToolTip(partner.name());
}

AirlineHeaderRenderer::AirlineHeaderRenderer(const ResultItemData& data) : HeaderRenderer(data.partner) {
  if (data.flightNumbers.empty()) return;
  auto flights = data.flightNumbers;
  // Works on a copy, so the item's own numbers stay without the code. With the code "XY", 12 and
  // 34 are shown as "XY12, XY34".
  for (auto& number : flights) number.insert(0, data.partner.code());
  const std::string flightNumbers = join(flights, ", ");
  add<ui::Label>({.style = "muted small", .maxWidth = 110}, flightNumbers);
  setToolTip(data.partner.name() + " flight no: " + flightNumbers);
}

}  // namespace qv
