#pragma once

#include "client/controller/PendingRequest.h"
#include "client/view/lprogram/PartnerOffersBase.h"

namespace qv {

/// A screen that asks the service for the offers of one program: whenever it is shown, and when it is given a record
/// while it shows. Only the latest question is answered; hiding drops both the question and the record.
class ProgramOffersBase : public PartnerOffersBase, public IDataProvider<> {
public:
  const Value& dataProvider() const override { return programData_; }
  void setDataProvider(Value record) override;

protected:
  ProgramOffersBase();

  virtual void requestPartners() = 0;
  void sendPartnersReuqest(const Value& programId);
  void setViewDefaults() override;

  PendingRequest offersRequest_;

private:
  void onGetLPOffers(const RequestResult& result);

  Value programData_;
};

}  // namespace qv
