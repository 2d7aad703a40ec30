/*
 * Presents the graphics items of a panel to Qt's accessibility layer as one level of nodes below
 * the view's own node. The panel node walks the item tree afresh for each question about its
 * children, and each surface found gets a node that is registered once and looked up by its id
 * from then on. Surface nodes hold no copy of the state: name, role, position and focus are read
 * from the surface when asked. A focus change takes the same route to the node, so the event names
 * the object that the walk also returns.
 */
#include "hosts/native/Accessibility.h"

#include <QAccessibleWidget>

#include "hosts/native/Conversions.h"
#include "hosts/native/PanelView.h"
#include "hosts/native/QtField.h"
#include "hosts/native/QtText.h"

namespace qv::native {
namespace {

QAccessible::Role roleOf(Role role) {
  switch (role) {
    case Role::Button: return QAccessible::Button;
    case Role::Link: return QAccessible::Link;
    case Role::CheckBox: return QAccessible::CheckBox;
    case Role::Radio: return QAccessible::RadioButton;
    case Role::TextField: return QAccessible::EditableText;
    case Role::ComboBox: return QAccessible::ComboBox;
    case Role::List: return QAccessible::List;
    case Role::ListItem: return QAccessible::ListItem;
    case Role::Dialog: return QAccessible::Dialog;
    case Role::ToolTip: return QAccessible::ToolTip;
    case Role::None: break;
  }
  // Surfaces without a role get a node only when they are texts, or when focus is announced for
  // them.
  return QAccessible::StaticText;
}

// Speaks for one surface through a plain reference, so it must not be asked anything once the
// surface is destroyed. It counts as valid only while the surface is in a scene that has a view.
class SurfaceNode final : public QAccessibleInterface {
public:
  explicit SurfaceNode(const QtSurface& surface) : surface_(surface) {}

  bool isValid() const override { return view() != nullptr; }
  QObject* object() const override { return nullptr; }
  // Leads back to the panel's node, since the factory below answers for the view.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessible::Role role() const override { return roleOf(surface_.accessible().role); }
  void setText(QAccessible::Text, const QString&) override {}

  QString text(QAccessible::Text kind) const override {
    // A text surface is named by its own words; the others by the name they were given.
    if (kind == QAccessible::Name) {
      const auto* words = dynamic_cast<const QtText*>(&surface_);
      return toQt(words ? words->content().text.plainText() : surface_.accessible().name);
    }
    // Only direct children are searched for an editor, and the text comes as the editor displays
    // it.
    for (const QGraphicsItem* child : surface_.childItems()) {
      const auto* field = dynamic_cast<const QtField*>(child);
      if (field && kind == QAccessible::Value) return field->editor().displayText();
    }
    return {};
  }

  QRect rect() const override {
    if (!view()) return {};
    // Goes from the surface to the scene, the view and then the screen. Mapping to the view gives
    // a polygon, hence the bounding rectangle.
    const QRectF onScene = surface_.mapRectToScene(0, 0, surface_.size().width, surface_.size().height);
    return view()->mapFromScene(onScene).boundingRect().translated(view()->mapToGlobal(QPoint()));
  }

  QAccessible::State state() const override {
    const Accessible& told = surface_.accessible();
    QAccessible::State state;
    state.checkable = told.role == Role::CheckBox || told.role == Role::Radio;
    // One flag serves two meanings: a selected check box or radio button is checked, while a
    // selected list item is selected.
    state.checked = state.checkable && told.selected;
    state.selected = !state.checkable && told.selected;
    state.disabled = told.disabled;
    state.focusable = state.focused = told.focused;
    return state;
  }

private:
  QGraphicsView* view() const { return surface_.scene() ? surface_.scene()->views().value(0) : nullptr; }

  const QtSurface& surface_;
};

QAccessibleInterface* nodeOf(QtSurface& surface) {
  // An id of 0 means that no node exists yet. Qt's registry owns the node, and the surface keeps
  // only the id.
  if (!surface.accessibleId) surface.accessibleId = QAccessible::registerAccessibleInterface(new SurfaceNode(surface));
  return QAccessible::accessibleInterface(surface.accessibleId);
}

void collect(QGraphicsItem& item, QList<QAccessibleInterface*>& nodes) {
  auto* surface = dynamic_cast<QtSurface*>(&item);
  // Ends the whole branch, so nothing below a hidden item or one that is not a surface is
  // reported.
  if (!surface || !item.isVisible()) return;
  const Role role = surface->accessible().role;
  if (role != Role::None || dynamic_cast<QtText*>(surface)) nodes << nodeOf(*surface);
  // A control's name already holds the words inside it.
  if (role != Role::None && role != Role::List && role != Role::ListItem && role != Role::Dialog) return;
  // Reached for surfaces without a role and for lists, list items and dialogs, whose contents
  // become nodes beside them and not below them.
  for (QGraphicsItem* child : item.childItems()) collect(*child, nodes);
}

class PanelNode final : public QAccessibleWidget {
public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(nodes().size()); }
  // An index out of range gives null.
  QAccessibleInterface* child(int index) const override { return nodes().value(index); }
  int indexOfChild(const QAccessibleInterface* node) const override { return static_cast<int>(nodes().indexOf(node)); }

  QAccessibleInterface* focusChild() const override {
    for (auto* node : nodes()) {
      if (node->state().focused) return node;
    }
    return nullptr;
  }

private:
  QList<QAccessibleInterface*> nodes() const {
    QList<QAccessibleInterface*> found;
    // The cast holds because the factory makes this node for a PanelView only.
    const auto items = static_cast<QGraphicsView*>(widget())->items();
    // The view lists its items topmost first. Only the tree that holds the topmost item is read,
    // so other top-level items are left out.
    if (!items.isEmpty()) collect(*items.front()->topLevelItem(), found);
    return found;
  }
};

}  // namespace

void installAccessibility() {
  QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
    auto* view = dynamic_cast<PanelView*>(object);
    // Null tells Qt that this factory does not handle the object, and it goes on to ask others.
    return view ? new PanelNode(view, QAccessible::Window) : nullptr;
  });
}

void announceFocus(QtSurface& surface) {
  // Leaving early saves making a node that nobody would read.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(nodeOf(surface), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace qv::native
