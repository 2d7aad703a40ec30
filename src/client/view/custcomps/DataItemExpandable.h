#pragma once

#include <concepts>
#include <functional>

#include "client/view/custcomps/IDataProvider.h"
#include "client/view/custcomps/ItemExpandable.h"

namespace qv {

/// An expandable item whose body is one renderer, which shows the item's record:
///
///     auto& item = list.add<DataItemExpandable<Value>>();
///     item.setExpandedRenderer(item.rendererClass<DetailsView>());
///     item.setDataProvider(record);
///
/// `Renderer` is what the item's user needs of the body: IDataProvider<Data>, or an interface derived from it.
template <class Data = Value, class Renderer = IDataProvider<Data>>
class DataItemExpandable : public ItemExpandable, public IDataProvider<Data> {
public:
  /// Adds a new renderer to the body that it is given.
  using RendererClass = std::function<Renderer&(ui::Component& body)>;

  /// The class T, made from `args`. It gets the body's width, and chooses its own height.
  template <std::derived_from<Renderer> T, class... Args>
  static RendererClass rendererClass(Args... args) {
    return [args...](ui::Component& body) -> Renderer& { return body.add<T>({.width = ui::FILL}, args...); };
  }

  /// The renderer is made when the item's creation completes; after that, at once.
  void setExpandedRenderer(RendererClass rendererClass) {
    expandedRenderer_ = std::move(rendererClass);
    if (isCreationComplete()) initializeRenderer();
  }
  /// Null until it is made.
  Renderer* rendererInstance() const { return rendererInstance_; }
  /// The same object, as a component.
  ui::Component* rendererComponent() const { return dynamic_cast<ui::Component*>(rendererInstance_); }

  const Data& dataProvider() const override { return dataProvider_; }
  void setDataProvider(Data data) override {
    dataProvider_ = std::move(data);
    if (rendererInstance_) rendererInstance_->setDataProvider(dataProvider_);
  }
  void clearDataProvider() override { setDataProvider(Data{}); }

protected:
  void onCreationComplete() override { initializeRenderer(); }

private:
  void initializeRenderer() {
    if (!expandedRenderer_) return;
    itemExpandedBtm_.removeAllChildren();
    rendererInstance_ = &expandedRenderer_(itemExpandedBtm_);
    rendererInstance_->setDataProvider(dataProvider_);
  }

  RendererClass expandedRenderer_;
  Renderer* rendererInstance_ = nullptr;
  Data dataProvider_{};
};

}  // namespace qv
