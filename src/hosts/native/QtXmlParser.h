/*
 * Offers Qt's stream reader as the platform's XML parser.
 */
#pragma once

#include "platform/Xml.h"

namespace qv::native {

class QtXmlParser final : public XmlParser {
public:
  std::optional<XmlElement> parse(std::string_view document) override;
};

}  // namespace qv::native
