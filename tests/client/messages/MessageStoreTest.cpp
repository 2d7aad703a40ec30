/*
 * Fills the global message texts from XML and checks what they hold afterwards. A readable
 * document replaces all texts and announces it, even if it has no elements; a malformed one leaves
 * the old state alone and shows an error. The texts are globals, but they are emptied when the
 * surrounding `Scope` ends.
 */
#include "client/messages/MessageStore.h"

#include "client/Assets.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using MessageStoreTest = ServiceTest;

TEST_F(MessageStoreTest, TheShippedFileHasEveryText) {
  fillMessages(findAsset("messages.xml"));
  EXPECT_TRUE(model.messagesFilled);

  // Including the definition list with this macro turns its entries into pairs of path and
  // variable, so a failure can name the path.
  const std::pair<const char*, const Observable<std::string>*> texts[] = {
#define QV_MESSAGE(name, path) {path, &name},
#include "client/messages/Messages.def"
#undef QV_MESSAGE
  };
  // Must be changed together with the definition list whenever a message is added or removed.
  EXPECT_EQ(std::size(texts), 215u);
  for (const auto& [path, text] : texts) EXPECT_NE(text->get(), "") << path;

  EXPECT_EQ(LF_LOGIN_FORM_HEADER.get(), "<b>Sign in:</b> sign into your account");
  EXPECT_EQ(TC_SELECT_PROGRAM.get(), "chart my award result >>");
  for (const auto* fragment : {&CLV_FLIGHT_DESC_PREF, &CLV_HOTEL_DESC_PREF, &DF_TOO_CHEAP_ERROR}) {
    EXPECT_THAT(fragment->get(), testing::EndsWith(" "));
  }
}

TEST_F(MessageStoreTest, WhatIsMissingIsEmpty) {
  listenTo({QuorvaneEvent::MESSAGES_FILLED});
  fillMessages(findAsset("messages.xml"));
  // The root element's name does not matter. Whitespace around a text is trimmed, but the double
  // space within it stays.
  fillMessages("<Other><General><title>\n  Two  words\n</title></General></Other>");
  EXPECT_EQ(TITLE.get(), "Two  words");
  EXPECT_EQ(DF_BEER.get(), "");
  fillMessages("no element at all");
  EXPECT_EQ(TITLE.get(), "");
  EXPECT_EQ(heard.size(), 3u);

  // A byte order mark, a declaration, a doctype or comments alone count as an empty document, not
  // as a broken one, and so clear the old title.
  for (const char* empty :
       {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", "<!-- <General><title>Gone</title></General> -->",
        "<?xml version=\"1.0\"?><!DOCTYPE QuorvaneLocale><!-- none yet --> "}) {
    fillMessages("<a><General><title>Old</title></General></a>");
    fillMessages(empty);
    EXPECT_EQ(TITLE.get(), "") << empty;
  }
  // Three fills above plus two in each of the three rounds.
  EXPECT_EQ(heard.size(), 9u);
  EXPECT_EQ(popupsShown, 0);
}

TEST_F(MessageStoreTest, ABrokenFileChangesNothing) {
  // Cut off inside the root element, inside a comment and inside a tag. The title "Half" has been
  // read in the first case but must not be stored.
  for (const char* broken :
       {"<a><General><title>Half</title></General>", "<!-- <a><General><title>Half", "<?xml version=\"1.0\"?><"}) {
    fillMessages(broken);
  }
  EXPECT_EQ(TITLE.get(), "");
  EXPECT_FALSE(model.messagesFilled);
  EXPECT_TRUE(user.sees("Initialization Error"));
  EXPECT_TRUE(user.sees("Dictionary file for widget is invalid or corrupted!"));
}

// Does without the fixture, because the scope has to end within the test while the host lives on.
TEST(MessageLifetimeTest, TheTextsEndWithTheRun) {
  TestHost host;
  {
    const Scope scope;
    Scope::emplace<Platform>(host.platform());
    fillMessages(findAsset("messages.xml"));
    EXPECT_EQ(TITLE.get(), "Quorvane");
  }
  EXPECT_EQ(TITLE.get(), "");
}

}  // namespace
}  // namespace qv::test
