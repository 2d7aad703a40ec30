/*
 * Gives QtXmlParser small documents from memory and checks the tree that comes back, or that none
 * comes back when the text is malformed or nested beyond the parser's limit.
 */
#include <gtest/gtest.h>

#include "hosts/native/QtXmlParser.h"

namespace qv::native {
namespace {

// Calls itself once for each level, so nested(2) is one element that holds another, and the
// argument equals the depth of the deepest one.
std::string nested(int depth) {
  return depth == 0 ? "" : "<a>" + nested(depth - 1) + "</a>";
}

TEST(XmlTest, ReadsElementsReferencesAndCData) {
  const auto root = QtXmlParser().parse(
      "\xEF\xBB\xBF<?xml version='1.0'?><!-- note --><answer>\n"
      "  <code> Zoë &amp; &#x41; </code><body> <![CDATA[ <b>x</b> ]]> </body><empty/></answer>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "answer");
  EXPECT_EQ(root->children.size(), 3u);
  // Spaces around character data are dropped, while those inside the CDATA section below are kept.
  EXPECT_EQ((*root)["code"].text(), "Zoë & A");
  EXPECT_EQ((*root)["body"].text(), " <b>x</b> ");
}

TEST(XmlTest, RejectsWhatIsNotWellFormedOrTooDeep) {
  for (const char* document : {"", "text", "<a>", "<a></b>", "<a/><b/>", "<a/>text", "<a>&nope;</a>", "<a>\xFF</a>"}) {
    EXPECT_FALSE(QtXmlParser().parse(document)) << document;
  }
  EXPECT_TRUE(QtXmlParser().parse(nested(XmlParser::MAX_DEPTH)));
  EXPECT_FALSE(QtXmlParser().parse(nested(XmlParser::MAX_DEPTH + 1)));
}

TEST(XmlTest, AnEntityReadsNoFile) {
  const auto root = QtXmlParser().parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>");
  // A refusal of the document passes, and so does a tree in which the entity left no text.
  EXPECT_TRUE(!root || root->text().empty());
}

}  // namespace
}  // namespace qv::native
