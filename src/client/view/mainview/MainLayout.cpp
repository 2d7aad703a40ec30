/*
 * Stacks two boxes: the bar is 36 high, the other fills what remains.
 */
#include "client/view/mainview/MainLayout.h"

namespace qv {

using ui::FILL;

MainLayout::MainLayout()
    : topContainer_(&add<ui::VBox>({.style = "mainContainerTop", .width = FILL, .height = 36})),
      bottomContainer_(add<ui::VBox>({.width = FILL, .height = FILL})) {}

}  // namespace qv
