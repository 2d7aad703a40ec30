#pragma once

#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/VBox.h"

namespace qv {

/// The body of a section that holds a form: a column of rows, and a button below them.
class SectionForm : public VBox {
public:
  SectionForm() { set({.style = "sectionBody", .width = ui::FILL}); }

protected:
  Button& addSubmitButton(const ui::TextSource& label) {
    auto& row = add<ui::HBox>({.style = "buttonRow submitRow", .width = ui::FILL});
    return row.add<Button>({.name = "submit", .height = 25}, label, "buttonGreen");
  }
};

}  // namespace qv
