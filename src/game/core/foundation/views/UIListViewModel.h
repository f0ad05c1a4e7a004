#pragma once
#include "base/Containers.h"
#include "game/core/foundation/views/UIView.h"

#include <algorithm>

namespace Tarvo::MVVM {

/// A list of child view models of type V, one per record of type M, copied from a template under a container.
/// Children live as long as their objects: Clear and RemoveChildren destroy them, Reset only hides and forgets them.
template <class M, class V>
class UIListViewModel : public UIView {
public:
    /// Where children are made; the list's own object when not set.
    Ref<Object> m_Content;
    Ref<V> m_Template;
    List<Ref<V>> m_Children;

    const List<Ref<V>>& Children() const { return m_Children; }
    auto begin() const { return m_Children.begin(); }
    auto end() const { return m_Children.end(); }

    List<Ref<V>> AddChildren(const List<Shared<M>>& records) { return AddChildren(m_Template, records); }
    /// One child for each pair of a record and a target, placed at the target's world position.
    List<Ref<V>> AddChildren(const List<Shared<M>>& records, const List<Ref<Object>>& targets) {
        List<Ref<V>> added;
        auto count = std::min(records.size(), targets.size());
        for (std::size_t i = 0; i < count; ++i) {
            auto child = AddChild(m_Template, records[i]);
            child->transform().SetPosition(targets[i]->transform().Position());
            added.push_back(child);
        }
        return added;
    }
    List<Ref<V>> AddChildren(const Ref<V>& from, const List<Shared<M>>& records) {
        List<Ref<V>> added;
        for (const auto& record : records)
            added.push_back(AddChild(from, record));
        return added;
    }
    Ref<V> AddChild(const Ref<V>& from, const Shared<M>& record) {
        auto child = Instantiate(from, m_Content ? m_Content : ObjectRef());
        child->Initialize(record);
        m_Children.push_back(child);
        return child;
    }
    /// Binds existing children again, record i to view i; there must be a view for every record.
    List<Ref<V>> SetChildrens(const List<Shared<M>>& records, const List<Ref<V>>& views) {
        List<Ref<V>> bound;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto& view = views[i];
            view->Initialize(records[i]);
            view->object().SetActive(true);
            m_Children.push_back(view);
            bound.push_back(view);
        }
        return bound;
    }
    void RemoveChildren(const List<Shared<M>>& records) {
        auto matches = [&records](const Ref<V>& child) {
            return std::find(records.begin(), records.end(), child->model) != records.end();
        };
        for (const auto& child : List<Ref<V>>(m_Children))
            if (matches(child)) {
                m_Children.Remove(child);
                Destroy(child->ObjectRef());
            }
    }
    /// Refreshes the children bound to these records.
    void Refresh(const List<Shared<M>>& records) {
        for (const auto& child : m_Children)
            if (std::find(records.begin(), records.end(), child->model) != records.end()) child->Refresh();
    }
    void Refresh() {
        for (const auto& child : m_Children)
            child->Refresh();
    }
    void Clear() {
        for (const auto& child : m_Children)
            Destroy(child->ObjectRef());
        m_Children.clear();
    }
    void Reset() {
        for (const auto& child : m_Children)
            child->object().SetActive(false);
        m_Children.clear();
    }

    RECORD(UIListViewModel, m_Content, m_Template)
    const ComponentType& GetComponentType() const override { return ComponentTypeOf<UIListViewModel>(); }
    static unsigned ReflectHooks() { return 0; }

protected:
    /// A list is only ever a concrete subclass.
    virtual void ListOf() = 0;
};

} // namespace Tarvo::MVVM
