#include "engine/draw/DrawOrder.h"

#include "base/Errors.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/draw/Renderable.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

std::size_t DrawOrder::FirstShown() const {
    // Each view's map is worked out once for all its entries (nothing changes it while they are asked); a view past
    // the room kept here is worked out for each.
    constexpr std::size_t room = 16;
    Affine2 toClip[room];
    bool known[room] = {};
    Affine2 past;
    auto worldToClip = [&](int view) -> const Affine2& {
        auto v = static_cast<std::size_t>(view);
        if (v >= room) return past = views[v].WorldToClip();
        if (!known[v]) {
            toClip[v] = views[v].WorldToClip();
            known[v] = true;
        }
        return toClip[v];
    };
    // The topmost cover outside every mask hides all before it: a mask opened before it is closed before it too.
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (e.kind != Entry::Kind::Draw || !e.draws || e.clip >= 0) continue;
        // Looked up once for its test and its call.
        const Renderable* r = e.renderable.TryGet();
        if (r && r->Covers(worldToClip(e.view), e.alpha)) return i;
    }
    return 0;
}

void DrawOrder::Draw(Display& display) {
    // Drawing only reads the rectangles: each is found current once for all the drawings below it.
    rect_detail::Steady steady;
    auto& renderer = display.Renderer();
    auto& pushed = pushedScratch;
    pushed.assign(entries.size(), false);
    int currentView = -1;
    float pixelsPerUnit = 1;
    hidden = FirstShown();
    hiddenFades = hidden > 0 && entries[hidden].renderable->CoverFades();
    for (std::size_t i = hidden; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.kind == Entry::Kind::HitOnly) continue;
        if (e.kind == Entry::Kind::PopMask) {
            if (pushed[static_cast<std::size_t>(e.pushedBy)]) renderer.PopMask();
            continue;
        }
        // Looked up once for its test and its call.
        Renderable* r = e.renderable.TryGet();
        if (!r || (e.kind == Entry::Kind::Draw && !e.draws)) continue;
        if (e.view != currentView) {
            currentView = e.view;
            const View& view = views[static_cast<std::size_t>(e.view)];
            renderer.SetView(ToRender(view.WorldToClip()));
            pixelsPerUnit = view.PixelsPerUnit();
        }
        DrawContext context{renderer, display, e.key, e.alpha, pixelsPerUnit};
        try {
            if (e.kind == Entry::Kind::PushMask)
                pushed[i] = r->PushAsMask(context, e.inverted);
            else
                r->Draw(context);
        } catch (...) {
            LogCurrentException("Drawing " + e.object->Name());
        }
    }
}
