#pragma once

#include "client/view/lprogram/PartnerOffersBase.h"

namespace qv {

/// The offers that a search between two places has found. Its record is an OfferSearch; it asks the service nothing.
class PartnerOffersSearchView : public PartnerOffersBase, public IDataProvider<> {
public:
  PartnerOffersSearchView();

  const Value& dataProvider() const override { return dataProvider_; }
  void setDataProvider(Value record) override;

protected:
  void setViewDefaults() override;

private:
  ui::Label& searchResult_;
  Value dataProvider_;
  bool opensFirstCategory_ = true;  ///< Only the first result comes with one open.
};

}  // namespace qv
