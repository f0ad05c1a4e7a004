/*
 * Holds the selected index of a list of option strings and mirrors it into a caption and, while
 * the list is open, into rows copied from a template. Start, the two setters and a tap on a row go
 * through Set, which clamps, stores, refreshes and then notifies. The expanded flag, switched by
 * Show and Hide, decides whether a refresh also rebuilds the rows.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

REGISTER(Dropdown)

void Dropdown::Start() {
    if (listTemplate) listTemplate->SetActive(false);
    if (itemTemplate) itemTemplate->SetActive(false);
    Set(value, false);
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    // The change is judged after clamping: with three options and value 2, SetValue(9) gives 2
    // again and raises nothing. Without options the value becomes 0.
    int last = std::max(0, options.Count() - 1);
    int next = std::clamp(index, 0, last);
    bool changed = next != value;
    value = next;
    RefreshShownValue();
    if (notify && changed) onValueChanged.Invoke(*this, value);
}

void Dropdown::AddOptions(const List<std::string>& added) {
    for (const auto& option : added)
        options.Add(option);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so the return to 0 raises no onValueChanged.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (captionText) captionText->SetText(value < options.Count() ? options[value] : std::string());
    if (expanded) BuildRows();
}

Ref<Scrollbar> Dropdown::ListScrollbar() const {
    if (!listTemplate) return {};
    auto scroll = listTemplate->GetComponentInChildren<ScrollRect>(true);
    return scroll ? scroll->verticalScrollbar : Ref<Scrollbar>();
}

void Dropdown::BuildRows() {
    for (auto& row : rows)
        if (row) Destroy(row);
    rows.clear();
    if (!itemTemplate) return;
    auto parent = itemTemplate->Parent();
    // Rows stack down from the template's place, one row height and a small gap apart; the content grows to hold
    // them, so that the list scrolls over them.
    auto shape = itemTemplate->GetComponent<RectTransform>();
    // A template 40 high gives a step of 44, so row 2 sits 88 below the template's place and three
    // options make the content 132 high.
    float step = shape ? shape->sizeDelta.y + 4 : 0;
    if (auto content = parent ? parent->GetComponent<RectTransform>() : Ref<RectTransform>())
        content->SetSizeDelta(Vec2{content->sizeDelta.x, step * static_cast<float>(options.Count())});
    for (int i = 0; i < options.Count(); ++i) {
        auto row = Instantiate(itemTemplate, parent);
        if (auto placed = row->GetComponent<RectTransform>(); placed && shape)
            placed->anchoredPosition = shape->anchoredPosition - Vec2{0, step * static_cast<float>(i)};
        row->SetActive(true);
        row->SetName("Option " + options[i]);
        if (auto label = row->GetComponentInChildren<Label>(true)) label->SetText(options[i]);
        auto button = row->GetComponent<Button>();
        if (!button) button = row->AddComponent<Button>();
        Ref<Dropdown> self(this);
        // Selecting comes before closing, so listeners of onValueChanged run while IsExpanded() is
        // still true.
        button->onClick.listeners.Add(*this, [self, i] {
            if (!self) return;
            self->Set(i, true);
            self->Hide();
        });
        rows.Add(row);
    }
}

void Dropdown::Show() {
    if (!listTemplate || expanded) return;
    expanded = true;
    listTemplate->SetActive(true);
    BuildRows();
}

void Dropdown::Hide() {
    if (!expanded) return;
    expanded = false;
    for (auto& row : rows)
        if (row) Destroy(row);
    // Rows aren't kept for the next opening; Show builds them again from the options of that
    // moment.
    rows.clear();
    if (listTemplate) listTemplate->SetActive(false);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    expanded ? Hide() : Show();
}
