// Interface scenes built in code: a screen canvas with a 1920x1080 reference, panels, and frames driven
// by hand. Objects made here are destroyed after each test.
#pragma once
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

class UiTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& r : roots)
            if (r) DestroyImmediate(r);
        Input::Reset();
        Engine::RunFrame(1 / 60.0f);
    }

    Ref<Object> Root(std::string name) {
        auto o = Object::Create(std::move(name));
        roots.push_back(o);
        return o;
    }

    /// A screen canvas scaled from 1920x1080, matching width (0) to height (1), and an event system.
    Ref<Object> MakeCanvas(float width, float height, float match = 0,
                           RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        Screen::SetSize(width, height);
        auto o = Root("Canvas");
        o->AddComponent<RectTransform>();
        auto canvas = o->AddComponent<Canvas>();
        canvas->renderMode = mode;
        canvas->sortingLayerName = "UI";
        auto scaler = o->AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        if (!EventSystem::Current()) Root("EventSystem")->AddComponent<EventSystem>();
        return o;
    }

public:
    /// A child with a rectangle and a plain image.
    static Ref<Object> Panel(const Ref<Object>& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                             Vec2 size, Color color = Color::White()) {
        auto o = Object::Create(std::move(name), parent);
        auto rt = o->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o->AddComponent<Image>()->color = color;
        return o;
    }

protected:
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(1 / 60.0f);
    }

    /// A tap: down in one frame, up in the next.
    static void Tap(Vec2 screen) {
        Input::InjectTap(screen);
        Frames(2);
    }

    /// The screen rectangle of an object on an overlay canvas (world space is pixels there).
    static Rect ScreenRect(const Ref<Object>& o) {
        Canvas::UpdateAll();
        auto c = o->GetComponent<RectTransform>()->GetWorldCorners();
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }

    std::vector<Ref<Object>> roots;
};

::testing::AssertionResult RectNear(const Rect& got, const Rect& want, float tolerance = 0.01f);
