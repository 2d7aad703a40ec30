#pragma once

#include <string>

#include "core/Value.h"

namespace qv {

/// How the service ranks the programs of a calculation, in the words that it and the settings store use.
struct RankingSettings {
  static constexpr char ACCOUNT[] = "Account";
  static constexpr char TRIP[] = "Trip";
  static constexpr char REDEEMABLE[] = "Redeemable";
  static constexpr char ELITE[] = "Elite";
  static constexpr char YES[] = "Yes";
  static constexpr char NO[] = "No";

  /// From the data of GET_ADVANCED_SETTINGS_RESULT.
  static RankingSettings fromAnswer(const Value& data);
  /// What the settings store holds, or else the defaults.
  static RankingSettings stored();

  void store() const;
  bool operator==(const RankingSettings&) const = default;

  std::string byTotal = ACCOUNT;
  std::string byAwards = REDEEMABLE;
  std::string awardGoal = NO;  ///< Whether a program that is close to an award gets the miles.
};

}  // namespace qv
