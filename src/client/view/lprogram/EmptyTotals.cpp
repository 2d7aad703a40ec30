/*
 * Lays out a fixed welcome card: a title, a full-width text, and a row that sets a second text
 * beside a picture. Everything is built in the constructor, and only the picture has to be loaded.
 */
#include "client/view/lprogram/EmptyTotals.h"

#include "client/view/mainview/ViewHelper.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace qv {

using ui::FILL;

EmptyTotals::EmptyTotals() {
  set({.style = "card emptyTotals", .width = FILL, .height = FILL});
  add<ui::Label>({.style = "title"}, "Add your first program to");
  add<ui::Text>({.style = "itemLabel", .width = FILL})
      .setHtmlText(
          "-  track your frequent flyer points and miles in popular travel programs in one convenient location "
          "<font size='2'><br><br></font>"
          "-  find miles and points bonuses with partner airlines, hotels, credit cards and rental cars");

  // The text fills whatever width the picture and the gap leave, and both are centered on the
  // row's height.
  auto& row = add<ui::HBox>({.width = FILL, .gap = 8, .valign = ui::Align::Center});
  row.add<ui::Text>({.style = "itemLabel", .width = FILL})
      .setHtmlText(
          "-  show  your  redeemable  miles  and progress towards awards on a progress bar"
          "<font size='2'><br> <br></font>"
          "-  show   your   elite   qualifying miles    and    segments    on   a progress bar"
          "<font size='2'><br> <br></font>"
          "-  see your miles expiration dates");
  // The fixed size lets the row be laid out without knowing the picture's own dimensions.
  row.add<ui::Image>({.style = "brokenImageNull", .width = 110, .height = 150, .valign = ui::Align::Center})
      .load(ViewHelper::urlFormat("/images/site/w_welcome.gif"));
}

}  // namespace qv
