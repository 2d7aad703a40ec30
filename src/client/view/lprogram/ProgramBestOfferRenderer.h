#pragma once

#include "client/view/lprogram/ProgramRow.h"
#include "client/view/offerinfo/BestOfferLine.h"

namespace qv {

/// A row of the Bonus screen: a program, and at the right the best bonus that its partners offer.
class ProgramBestOfferRenderer : public ProgramRow {
public:
  ProgramBestOfferRenderer();

protected:
  void showRecord(const Value& record) override;

private:
  ui::VBox& bestOfferContainer_;
  BestOfferLine& offerLine_;
  ui::Label& category_;
};

}  // namespace qv
