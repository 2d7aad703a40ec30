#pragma once

namespace qv::native {

class QtSurface;

/// Lets assistive technology read every PanelView, as a flat list of the controls and texts that are showing.
void installAccessibility();

/// Tells assistive technology, if any listens, that the surface now has the keyboard.
void announceFocus(QtSurface& surface);

}  // namespace qv::native
