#pragma once

#include "core/Value.h"

namespace qv {

/// A view of one record. `Data{}` stands for no record.
template <class Data = Value>
class IDataProvider {
public:
  virtual const Data& dataProvider() const = 0;
  virtual void setDataProvider(Data data) = 0;

protected:
  ~IDataProvider() = default;
};

}  // namespace qv
