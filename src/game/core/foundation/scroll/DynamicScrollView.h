#pragma once
#include "base/Containers.h"
#include "base/Text.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/layout/RectTransformExtension.h"
#include "game/core/foundation/views/UIView.h"

#include <cmath>
#include <list>
#include <string>

namespace Tarvo::ScrollView {

enum class Direction { Vertical = 0, Horizontal = 1 };
ENUM_NAMES(Direction, Vertical, Horizontal)

/// Gives the object a scroll view along one axis with a masked viewport, its content and a bar, for authoring.
void BuildScrollTree(Object& object, bool vertical);

/// A scroll list of many records shown by a ring of row views just large enough to cover the viewport: rows that
/// leave one end move to the other and are bound to the records that come into view. The rows are made one frame
/// after start; a screen shows records by setting pSource. M is the record type, V a view model of M.
template <class M, class V>
class DynamicScrollView : public Tarvo::MVVM::UIView {
public:
    Ref<V> templ;
    List<Shared<M>> source;
    Direction direction = Direction::Vertical;
    std::list<Ref<V>> containers;
    float prevAnchoredPosition = 0;
    int nextInsertItemNo = 0;
    int prevTotalItemCount = 99;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> viewportRect;
    Ref<RectTransform> contentRect;

    int totalItemCount() const { return static_cast<int>(source.size()); }

    /// Shows a new record set: resizes the content and binds the rows.
    void pSource(List<Shared<M>> records) {
        source = std::move(records);
        resizeContent();
        refresh();
    }
    /// Places every row for the current scroll position.
    void refresh() {
        int first = contentAnchoredPosition() == 0 ? 0 : static_cast<int>(-contentAnchoredPosition() / itemSize());
        int index = first;
        for (auto& row : containers) {
            Place(row, index);
            updateItem(index, row);
            ++index;
        }
        nextInsertItemNo = first;
        prevAnchoredPosition = itemSize() * std::trunc(contentAnchoredPosition() / itemSize());
    }
    void scrollToLastPos() {
        setContentAnchoredPosition(viewportSize() - contentSize());
        refresh();
    }
    void scrollByItemIndex(int itemIndex) {
        setContentAnchoredPosition(-(contentSize() / static_cast<float>(totalItemCount()) * itemIndex));
    }
    /// Builds the scroll view's tree for authoring: a masked viewport with a margin, the content along the scroll
    /// axis, and a thin bar with its handle at the far edge.
    void init() {
        clear();
        BuildScrollTree(object(), direction == Direction::Vertical);
    }
    /// Destroys every child object at once.
    void clear() {
        for (const auto& child : object().Children())
            DestroyImmediate(child);
    }

    virtual float contentAnchoredPosition() const = 0;
    virtual void setContentAnchoredPosition(float value) = 0;
    virtual float contentSize() const = 0;
    virtual float viewportSize() const = 0;
    virtual float itemSize() const = 0;

    RECORD(DynamicScrollView, templ, direction)
    const ComponentType& GetComponentType() const override { return ComponentTypeOf<DynamicScrollView>(); }
    static unsigned ReflectHooks() { return 0; }

protected:
    void Awake() override {
        if (!templ) return;
        scrollRect = GetComponent<ScrollRect>();
        viewportRect = scrollRect->viewport;
        contentRect = scrollRect->content;
    }
    void Start() override { StartRoutine(onSeedData()); }
    /// Moves the rows that have left the view, after the frame's updates.
    void LateUpdate() override {
        while (contentAnchoredPosition() - prevAnchoredPosition < -2 * itemSize() && !containers.empty()) {
            prevAnchoredPosition -= itemSize();
            auto row = containers.front();
            containers.pop_front();
            containers.push_back(row);
            int index = static_cast<int>(containers.size()) + nextInsertItemNo;
            Place(row, index);
            updateItem(index, row);
            ++nextInsertItemNo;
        }
        while (contentAnchoredPosition() - prevAnchoredPosition > 0 && !containers.empty()) {
            prevAnchoredPosition += itemSize();
            auto row = containers.back();
            containers.pop_back();
            containers.push_front(row);
            --nextInsertItemNo;
            Place(row, nextInsertItemNo);
            updateItem(nextInsertItemNo, row);
        }
    }

    Routine onSeedData() {
        co_await WaitFrame();
        int count = static_cast<int>(viewportSize() / itemSize()) + 5;
        for (int i = 0; i < count; ++i)
            containers.push_back(CreateTemplate(ToText(i), i));
    }
    virtual Ref<V> CreateTemplate(const std::string& name, int i) {
        auto row = Instantiate(templ);
        row->object().SetParent(contentRect->ObjectRef(), false);
        row->object().SetName(name);
        Place(row, i);
        row->object().SetActive(false);
        return row;
    }
    void resizeContent() {
        Vec2 size = contentRect->Size();
        float length = itemSize() * static_cast<float>(totalItemCount());
        Tarvo::Extension::RectTransformExtension::setSize(
            *contentRect, direction == Direction::Horizontal ? Vec2{length, size.y} : Vec2{size.x, length});
    }
    void updateItem(int index, const Ref<V>& row) {
        if (index < 0 || index >= totalItemCount()) {
            row->object().SetActive(false);
            return;
        }
        row->object().SetActive(true);
        row->Initialize(source[index]);
    }

private:
    void Place(const Ref<V>& row, int index) {
        auto rect = row->template GetComponent<RectTransform>();
        float at = itemSize() * static_cast<float>(index);
        rect->SetAnchoredPosition(direction == Direction::Horizontal ? Vec2{at, 0} : Vec2{0, -at});
    }
};

/// The vertical form: the scroll position is the content's upward shift.
template <class M, class V>
class DynamicVScrollView : public DynamicScrollView<M, V> {
public:
    float contentAnchoredPosition() const override { return -this->contentRect->anchoredPosition.y; }
    void setContentAnchoredPosition(float value) override {
        this->contentRect->SetAnchoredPosition({this->contentRect->anchoredPosition.x, -value});
    }
    float contentSize() const override { return this->contentRect->Size().y; }
    float viewportSize() const override { return this->viewportRect->Size().y; }
    float itemSize() const override { return this->templ->template GetComponent<RectTransform>()->Size().y; }

protected:
    void Awake() override {
        this->direction = Direction::Vertical;
        DynamicScrollView<M, V>::Awake();
    }
};

} // namespace Tarvo::ScrollView
