#pragma once

#include "client/view/calculator/ResultItemData.h"
#include "ui/Box.h"

namespace qv {

/// Says what a result item is about: the partner's logo and name, which is also its tool tip.
class HeaderRenderer : public ui::HBox {
protected:
  explicit HeaderRenderer(const ResultPartner& partner);
};

class HotelHeaderRenderer : public HeaderRenderer {
public:
  explicit HotelHeaderRenderer(const ResultItemData& data) : HeaderRenderer(data.partner) {}
};

/// Adds the flight numbers, where there are any.
class AirlineHeaderRenderer : public HeaderRenderer {
public:
  explicit AirlineHeaderRenderer(const ResultItemData& data);
};

}  // namespace qv
