#pragma once

#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include "hosts/native/QtSurface.h"

namespace qv::native {

/// Gives the application a widget style that is the same on every desktop: others frame and pad a field as they like.
void installFieldStyle();

/// A QLineEdit inside the scene.
class QtField final : public FieldSurface, public QtSurface {
public:
  QtField();

  void setOptions(const FieldOptions& options) override;
  void setText(const std::string& text) override;
  void selectAll() override;

  QLineEdit& editor() const { return *editor_; }

private:
  void resized() override;

  QGraphicsProxyWidget proxy_;
  QLineEdit* editor_;  ///< Owned by the proxy.
};

}  // namespace qv::native
