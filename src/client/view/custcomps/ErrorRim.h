#pragma once

#include "ui/Component.h"

namespace qv {

/// While a control has an error text, appends a rim around it in its style's "colorError".
void drawErrorRim(const ui::Component& control, Drawing& drawing);

}  // namespace qv
