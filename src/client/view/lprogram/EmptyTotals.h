#pragma once

#include "ui/Box.h"

namespace qv {

/// What Totals shows in place of an empty list: what tracking an account offers, and the service's welcome picture.
class EmptyTotals : public ui::VBox {
public:
  EmptyTotals();
};

}  // namespace qv
