/*
 * Adds a column with a program's best offer and its category to the program row.
 */
#include "client/view/lprogram/ProgramBestOfferRenderer.h"

#include "client/objects/Offers.h"
#include "core/Strings.h"

namespace qv {

ProgramBestOfferRenderer::ProgramBestOfferRenderer()
    : bestOfferContainer_(programRec_.add<ui::VBox>({.maxWidth = 150, .align = ui::Align::End})),
      offerLine_(bestOfferContainer_.add<BestOfferLine>()),
      category_(bestOfferContainer_.add<ui::Label>({.style = "muted small"})) {}

void ProgramBestOfferRenderer::showRecord(const Value& record) {
  const ProgramBestOffer program{record};
  const auto offer = program.bestOffer();
  showProgram(program);
  // Without an offer the whole column is absent.
  bestOfferContainer_.setPresent(static_cast<bool>(offer));
  offerLine_.show(offer);

  // Elite is recognised in any letter case: an award "Elite" of type "Hotel" reads "elite
  // (Hotel)".
  std::string category = qv::contains(toLower(offer.award()), ConfigConstants::AWARD_ELITE) ? "elite" : "";
  if (!offer.type().empty()) category += "  (" + offer.type() + ")";
  category_.setText(category);
}

}  // namespace qv
