#pragma once
#include "base/Containers.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

#include <string>

class Scrollbar;

/// A choice among text options: the caption shows the selected one; a tap opens the list (`listTemplate`, a
/// scroll view whose content holds one copy of `itemTemplate` per option, with its vertical scrollbar), a tap on an
/// option selects it and closes the list. Selecting raises onValueChanged with the index; SetValueWithoutNotify
/// selects without raising it. The value stays within the options (0 with none).
class Dropdown : public Selectable, public PointerClickHandler {
public:
    List<std::string> options;
    int value = 0;
    Ref<Label> captionText;
    /// Hidden while the list is closed.
    Ref<Object> listTemplate;
    /// An option's row, with a Label on it or below it; copied into the list's content.
    Ref<Object> itemTemplate;
    ControlEvent<int> onValueChanged;

    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void AddOptions(const List<std::string>& added);
    void ClearOptions();
    /// Rewrites the caption and, while it is open, the list.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return expanded; }
    /// The list's vertical scrollbar, when it has one.
    Ref<Scrollbar> ListScrollbar() const;
    void OnPointerClick(PointerEvent& event) override;

    AUTHORED(Dropdown, options, value, captionText, listTemplate, itemTemplate, onValueChanged)

protected:
    void Start() override;

private:
    void Set(int index, bool notify);
    void BuildRows();
    bool expanded = false;
    List<Ref<Object>> rows;
};
