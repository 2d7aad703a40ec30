#include "gallery/Gallery.h"

#include "client/Assets.h"
#include "hosts/web/WebHost.h"
#include "ui/Stage.h"

namespace qv {
namespace {

/// Tells the page's function "chooseGalleryPage" which pages there are, and shows the one that it names.
class GalleryProgram {
public:
  explicit GalleryProgram(const Platform& platform) {
    Scope::emplace<Platform>(platform);
    auto& stage = ui::Stage::current();
    stage.setPictureSource([](std::string_view name) { return findAsset("pictures/" + std::string(name) + ".svg"); });
    stage.addStyles(findAsset("styles/blue_style.json"));

    List names;
    for (const auto& page : gallery::pages()) names.emplace_back(page.name);
    gallery::showPage(platform.page->call("chooseGalleryPage", names).text());
  }

  ~GalleryProgram() { ui::Stage::current().clear(); }

private:
  Scope scope_;
};

}  // namespace
}  // namespace qv

int main() {
  qv::web::run([](const qv::Platform& platform) { return std::make_shared<qv::GalleryProgram>(platform); });
}
