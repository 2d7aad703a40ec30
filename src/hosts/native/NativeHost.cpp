/*
 * Hands one set of parts to the Platform and ties painting to the clock: the view holds its
 * updates while a frame is due and paints once that frame's callbacks have run.
 */
#include "hosts/native/NativeHost.h"

namespace qv::native {

NativeHost::NativeHost(HostKind kind, LaunchSettings settings, const QString& storageDirectory)
    : device_(scene_.view(), kind), files_(storageDirectory), platform_{kind,    std::move(settings),
                                                                        scene_,  clock_,
                                                                        http_,   xml_,
                                                                        device_, &store_,
                                                                        &files_} {
  // Both callbacks capture this.
  window().isFrameDue = [this] { return clock_.isFrameDue(); };
  clock_.frameEnded = [this] { window().present(); };
}

}  // namespace qv::native
