#include "playtest/PlayWorld.h"

#include "playtest/PlayRunner.h"

#include "game/ui/framework/presentation/audio/SoundSource.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

namespace play_world {
std::string PathOf(const Object& o) {
    std::string path = o.Name();
    for (auto p = o.Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

namespace {

/// Whether a step of a name matches an object's name: a `*` in it stands for any run of characters, so that a step
/// `*` is any one name and `*Boosters` is the column or the row of boosters.
bool StepMatches(const std::string& want, const std::string& have) {
    auto star = want.find('*');
    if (star == std::string::npos) return want == have;
    std::string head = want.substr(0, star);
    if (!have.starts_with(head)) return false;
    std::string rest = want.substr(star + 1);
    for (std::size_t from = head.size(); from <= have.size(); ++from)
        if (StepMatches(rest, have.substr(from))) return true;
    return false;
}

/// Whether the object's path ends with NAME, read a step at a time; a `*` stands for any run of characters in a
/// step, and a step `*` for any one name (a food made at play time, `food_12`, is `Grill1/Food/*`).
bool PathEndsWith(const std::string& path, const std::string& name) {
    if (name.find('*') == std::string::npos) return path == name || path.ends_with("/" + name);
    auto steps = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        for (std::size_t slash; (slash = text.find('/', from)) != std::string::npos; from = slash + 1)
            out.push_back(text.substr(from, slash - from));
        out.push_back(text.substr(from));
        return out;
    };
    auto have = steps(path), want = steps(name);
    if (want.size() > have.size()) return false;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (!StepMatches(want[want.size() - 1 - i], have[have.size() - 1 - i])) return false;
    return true;
}

/// Objects whose path is `name` or ends with "/name", active ones first. With `nth` (from 1), the nth of them in the
/// order of the hierarchy, shown or hidden: the Go of a list's third card, whether or not the second has one.
Ref<Object> FindByName(const std::string& name, int nth = 0) {
    Ref<Object> inactive;
    Ref<Object> found;
    int seen = 0;
    std::string last = name.substr(name.rfind('/') + 1);
    object_detail::ForEachObject(true, [&](Object& o) {
        if (!StepMatches(last, o.Name())) return true;
        if (!PathEndsWith(PathOf(o), name)) return true;
        if (nth > 0 ? ++seen == nth : o.ActiveInHierarchy()) {
            found = o.Self();
            return false;
        }
        if (!inactive && nth == 0) inactive = o.Self();
        return true;
    });
    return found ? found : inactive;
}

Ref<Object> Need(const std::string& name, int nth = 0) {
    auto o = FindByName(name, nth);
    if (!o && nth > 0) throw PlayFailure("there are not " + std::to_string(nth) + " objects " + name);
    if (!o) throw PlayFailure("there is no object " + name);
    return o;
}

std::string Named(const std::string& name, int nth) {
    return nth > 0 ? name + " " + std::to_string(nth) : name;
}

/// The object's rectangle in screen points (lower-left origin) in the view it is drawn in. A world object is a
/// point at its position, unless `drawn` asks for what it draws.
Rect ScreenRect(const DrawOrder& order, const DrawOrder::Entry& e, bool drawn = false) {
    const auto& view = order.views[static_cast<std::size_t>(e.view)];
    if (auto rt = e.object->GetComponent<RectTransform>()) {
        auto corners = rt->GetWorldCorners();
        Vec2 lo = view.ToScreen(corners[0]), hi = lo;
        for (auto c : corners) {
            Vec2 s = view.ToScreen(c);
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // What a world object draws: a sprite its picture, a rig its pose of now.
    Affine2 world = e.object->transform().LocalToWorld();
    Rect local;
    if (auto sprite = e.object->GetComponent<SpriteRenderer>(); drawn && sprite) {
        local = sprite->LocalBounds();
    } else if (auto skeleton = e.object->GetComponent<SkeletonRenderer>(); drawn && skeleton && Display::Current()) {
        SkeletonRenderer::SpriteLookup sprites = [](std::string_view name) {
            return Display::Current()->FindSprite(name);
        };
        local = SkeletonRenderer::MeshBounds(skeleton->BuildMesh(sprites));
        world = world * skeleton->SkeletonToLocal(sprites);
    }
    if (local.width <= 0 || local.height <= 0) {
        Vec2 c = view.ToScreen(e.object->transform().Position().XY());
        return {c.x, c.y, 0, 0};
    }
    Vec2 lo = view.ToScreen(world.Apply(local.Min())), hi = lo;
    for (Vec2 corner :
         {local.Min(), local.Max(), Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y}}) {
        Vec2 s = view.ToScreen(world.Apply(corner));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool OnScreen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < Screen::Width() && p.y < Screen::Height();
}

std::string RectText(const Rect& r) {
    // Scripts count from the top left, as pictures do.
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "[" + n(r.x) + " " + n(Screen::Height() - r.y - r.height) + " " + n(r.width) + "x" + n(r.height) + "]";
}
} // namespace

std::string ScreenName() {
    return SceneManager::ActiveScene().Name();
}

bool PopupOpen(const std::string& name) {
    auto o = FindByName(name);
    return o && o->ActiveInHierarchy() && o->CompareTag("Popup");
}

bool Visible(const std::string& name) {
    return EventSystem::Check(FindByName(name)).state == Visibility::Visible;
}

std::string TextOf(const std::string& name) {
    auto o = FindByName(name);
    if (!o) return {};
    auto label = o->GetComponentInChildren<Label>(true);
    return label ? label->text : std::string();
}

namespace {
/// Whether the label's text has room in its rectangle at the size it is drawn; a label nothing lays out fits.
bool LabelFits(const Label& label) {
    const auto* layout = label.Layout();
    return !layout || layout->fits;
}
} // namespace

bool Fits(const std::string& name) {
    auto o = FindByName(name);
    if (!o) return false;
    auto label = o->GetComponentInChildren<Label>(true);
    return label && LabelFits(*label);
}

float TextSizeOf(const std::string& name) {
    auto o = FindByName(name);
    auto label = o ? o->GetComponentInChildren<Label>(true) : nullptr;
    const auto* layout = label ? label->Layout() : nullptr;
    return layout ? layout->fontSize : 0;
}

std::string SpriteOf(const std::string& name) {
    auto o = FindByName(name);
    if (!o) return {};
    if (auto image = o->GetComponent<Image>()) return image->sprite;
    // A world object: the sprite its renderer draws.
    auto renderer = o->GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : std::string();
}

namespace {
/// The part of a world object's rectangle that no sprite drawn in front of it across its whole width hides, such as
/// a guest's legs behind the counter: a counter's top edge bounds what a guest shows of itself.
Rect UncoveredPart(const DrawOrder& order, std::size_t index, Rect shown) {
    if (shown.width <= 0 || shown.height <= 0) return shown;
    const auto& self = order.entries[index];
    for (std::size_t i = index + 1; i < order.entries.size() && shown.height > 0; ++i) {
        const auto& e = order.entries[i];
        if (e.kind != DrawOrder::Entry::Kind::Draw || !e.draws || e.view != self.view || e.alpha < 1) continue;
        if (!e.object || e.object->GetComponent<RectTransform>()) continue;
        // Only a sprite drawn whole hides what is behind it; a see-through one (a dim, a shadow) does not.
        auto sprite = e.object->GetComponent<SpriteRenderer>();
        if (!sprite || sprite->color.a < 1) continue;
        Rect cover = ScreenRect(order, e, true);
        // A counter runs far past the object on both sides; a picture of about its own size drawn over it (a
        // dial's hand, a food on a plate) is part of what it shows.
        if (cover.width < shown.width * 2 || cover.x > shown.x || cover.x + cover.width < shown.x + shown.width)
            continue;
        float bottom = shown.y, top = shown.y + shown.height;
        float coverBottom = cover.y, coverTop = cover.y + cover.height;
        if (coverBottom <= bottom && coverTop > bottom) bottom = coverTop;
        if (coverTop >= top && coverBottom < top) top = coverBottom;
        // A counter hides part of what stands behind it; one over the whole of it leaves it to the other checks.
        if (top <= bottom) continue;
        shown.y = bottom;
        shown.height = top - bottom;
    }
    return shown;
}

/// What the object shows on screen: the lines of a label's text, else the object's rectangle; nothing when it is
/// not drawn.
std::optional<Rect> ShownRect(const std::string& name) {
    auto o = Need(name);
    // What is drawn under something else (a guest behind the counter) still takes its room.
    auto state = EventSystem::Check(o).state;
    if (state != Visibility::Visible && state != Visibility::Covered) return std::nullopt;
    DrawOrder order = DrawOrder::Build();
    for (std::size_t i = 0; i < order.entries.size(); ++i) {
        const auto& e = order.entries[i];
        if (e.kind != DrawOrder::Entry::Kind::Draw || !e.draws || e.object != o) continue;
        auto label = o->GetComponent<Label>();
        const auto* layout = label ? label->Layout() : nullptr;
        if (!layout || layout->lines.empty()) {
            if (o->GetComponent<RectTransform>()) return ScreenRect(order, e, true);
            return UncoveredPart(order, i, ScreenRect(order, e, true));
        }
        const auto& view = order.views[static_cast<std::size_t>(e.view)];
        auto r = o->GetComponent<RectTransform>()->GetRect();
        Affine2 world = o->transform().LocalToWorld();
        bool any = false;
        Vec2 lo, hi;
        for (const auto& line : layout->lines) {
            if (line.width <= 0) continue;
            for (Vec2 corner : {Vec2{line.left, line.baseline - line.descent},
                                Vec2{line.left + line.width, line.baseline + line.ascent}}) {
                Vec2 s = view.ToScreen(world.Apply(corner + Vec2{r.x, r.y}));
                if (!any) lo = hi = s;
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
                any = true;
            }
        }
        if (!any) return std::nullopt;
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    return std::nullopt;
}
} // namespace

bool Apart(const std::string& first, const std::string& second, float room) {
    auto a = ShownRect(first);
    auto b = ShownRect(second);
    if (!a || !b) return false;
    return a->x + a->width + room <= b->x || b->x + b->width + room <= a->x || a->y + a->height + room <= b->y ||
           b->y + b->height + room <= a->y;
}

bool ClearOfMiddle(const std::string& first, const std::string& second) {
    auto a = ShownRect(first);
    auto b = ShownRect(second);
    if (!a || !b) return false;
    float left = b->x + b->width / 4, right = b->x + b->width * 3 / 4;
    return a->x + a->width <= left || right <= a->x || a->y + a->height <= b->y || b->y + b->height <= a->y;
}

bool Under(const std::string& first, const std::string& second, float gap) {
    auto a = ShownRect(first);
    auto b = ShownRect(second);
    if (!a || !b) return false;
    // Screen rectangles count up from the bottom edge.
    float below = b->y - (a->y + a->height);
    float middle = a->x + a->width / 2;
    return below >= 0 && below <= gap && middle >= b->x && middle <= b->x + b->width;
}

std::optional<std::string> TintOf(const std::string& name) {
    auto o = Need(name);
    auto image = o->GetComponent<Image>();
    if (!image) return std::nullopt;
    char hex[7];
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", byte(image->color.r), byte(image->color.g), byte(image->color.b));
    return std::string(hex);
}

std::optional<float> FillOf(const std::string& name) {
    auto o = Need(name);
    auto image = o->GetComponent<Image>();
    if (!image) return std::nullopt;
    return image->fillAmount;
}

float ScaleOf(const std::string& name) {
    auto o = Need(name);
    // The scale the object is drawn at within its screen: its own and its parents', less the root canvas's fit.
    float x = 1, y = 1;
    for (const Object* at = o.TryGet(); at; at = at->Parent().TryGet()) {
        if (auto canvas = at->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
        x *= at->transform().localScale.x;
        y *= at->transform().localScale.y;
    }
    return std::max(std::abs(x), std::abs(y));
}

bool OnScreen(const std::string& name, float margin) {
    auto r = ShownRect(name);
    if (!r) return false;
    return r->x >= margin && r->y >= margin && r->x + r->width <= Screen::Width() - margin &&
           r->y + r->height <= Screen::Height() - margin;
}

bool CentredInScroll(const std::string& name, float distance) {
    auto o = Need(name);
    auto scroll = o->GetComponentInParent<ScrollRect>();
    if (!scroll) throw PlayFailure(name + " is not inside a scroll view");
    auto state = EventSystem::Check(o).state;
    if (state != Visibility::Visible && state != Visibility::Covered) return false;
    Ref<Object> frame = scroll->viewport ? scroll->viewport->ObjectRef() : scroll->ObjectRef();
    DrawOrder order = DrawOrder::Build();
    const DrawOrder::Entry* entry = nullptr;
    for (const auto& e : order.entries)
        if (e.kind == DrawOrder::Entry::Kind::Draw && e.object == o) {
            entry = &e;
            break;
        }
    if (!entry) return false;
    // Both rectangles in the view the item is drawn in, the frame's as the item's: the frame need not draw.
    DrawOrder::Entry framed = *entry;
    framed.object = frame;
    Vec2 item = ScreenRect(order, *entry).Center();
    Vec2 middle = ScreenRect(order, framed).Center();
    // Only the directions the view scrolls in count: a row of cards is centred along its row.
    if (scroll->horizontal && std::abs(item.x - middle.x) > distance) return false;
    if (scroll->vertical && std::abs(item.y - middle.y) > distance) return false;
    return true;
}

bool Behind(const std::string& first, const std::string& second) {
    auto a = Need(first);
    auto b = Need(second);
    for (const auto& o : {a, b}) {
        auto state = EventSystem::Check(o).state;
        if (state != Visibility::Visible && state != Visibility::Covered) return false;
    }
    DrawOrder order = DrawOrder::Build();
    int ia = -1, ib = -1;
    for (std::size_t i = 0; i < order.entries.size(); ++i) {
        const auto& e = order.entries[i];
        if (e.kind != DrawOrder::Entry::Kind::Draw || !e.draws) continue;
        if (ia < 0 && e.object == a) ia = static_cast<int>(i);
        if (ib < 0 && e.object == b) ib = static_cast<int>(i);
    }
    return ia >= 0 && ib >= 0 && ia < ib;
}

std::vector<GuestPlace> GuestsDrawn() {
    // A guest is a rig named Guest that is drawn now (also behind the counter); its character is read from the face
    // its rig shows ("chr_<character>_face_<mood>").
    std::vector<GuestPlace> guests;
    object_detail::ForEachObject(false, [&](Object& o) {
        if (o.Name() != "Guest" || !o.ActiveInHierarchy()) return true;
        auto skeleton = o.GetComponentInChildren<SkeletonRenderer>(false);
        if (!skeleton || !skeleton->Valid()) return true;
        auto state = EventSystem::Check(skeleton->ObjectRef()).state;
        if (state != Visibility::Visible && state != Visibility::Covered) return true;
        GuestPlace guest;
        const Skeleton& pose = skeleton->Pose();
        for (int i = 0; i < pose.Slots().Count() && guest.character.empty(); ++i) {
            auto* shown = pose.ShownAttachment(i);
            if (!shown || !shown->sprite.starts_with("chr_")) continue;
            if (auto face = shown->sprite.find("_face_"); face != std::string::npos)
                guest.character = shown->sprite.substr(4, face - 4);
        }
        // A guest at its seat stands at the seat's place; one walking in or out is on its way.
        guest.seated = std::abs(o.transform().localPosition.x) < 0.5f;
        guest.at = o.transform().Position().XY();
        guest.path = PathOf(o);
        guests.push_back(std::move(guest));
        return true;
    });
    return guests;
}

std::string GuestsTogether() {
    auto guests = GuestsDrawn();
    for (std::size_t i = 0; i < guests.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const auto &a = guests[j], &b = guests[i];
            if (!b.character.empty() && a.character == b.character)
                return "the guest " + b.character + " is on screen twice, at " + a.path + " and " + b.path;
            if (a.seated && b.seated && std::abs(a.at.x - b.at.x) < 0.5f && std::abs(a.at.y - b.at.y) < 0.5f)
                return "two guests sit in one seat: " + a.character + " at " + a.path + " and " + b.character + " at " +
                       b.path;
        }
    return {};
}

bool GuestsApart() {
    return GuestsTogether().empty();
}

bool RigShows(const std::string& name, const std::string& sprite) {
    auto o = FindByName(name);
    if (!o) return false;
    auto skeleton = o->GetComponentInChildren<SkeletonRenderer>(true);
    if (!skeleton || !skeleton->Valid()) return false;
    const Skeleton& pose = skeleton->Pose();
    for (int i = 0; i < pose.Slots().Count(); ++i)
        if (auto* shown = pose.ShownAttachment(i); shown && shown->sprite == sprite) return true;
    return false;
}

std::string AnimationOf(const std::string& name) {
    auto o = FindByName(name);
    if (!o) return {};
    if (auto skeleton = o->GetComponentInChildren<SkeletonRenderer>(true)) return skeleton->CurrentAnimation(0);
    auto animator = o->GetComponent<Animator>();
    return animator ? animator->CurrentStateName() : std::string();
}

std::string MusicState() {
    bool playing = false;
    bool paused = false;
    object_detail::ForEachObject(false, [&](Object& o) {
        for (const auto& source : o.GetComponents<SoundSource>()) {
            if (!source->music) continue;
            playing = playing || source->IsPlaying();
            paused = paused || source->IsPaused();
        }
        return !playing;
    });
    return playing ? "playing" : paused ? "paused" : "stopped";
}

std::string MusicTrack() {
    std::string playing;
    std::string paused;
    object_detail::ForEachObject(false, [&](Object& o) {
        for (const auto& source : o.GetComponents<SoundSource>()) {
            if (!source->music) continue;
            if (source->IsPlaying() && playing.empty()) playing = source->clip;
            if (source->IsPaused() && paused.empty()) paused = source->clip;
        }
        return playing.empty();
    });
    return playing.empty() ? paused : playing;
}

Vec2 TapPoint(const std::string& name, int nth) {
    auto o = Need(name, nth);
    auto report = EventSystem::Check(o);
    std::string n = Named(name, nth);
    switch (report.state) {
    case Visibility::Visible: break;
    case Visibility::Covered: throw PlayFailure(n + " is covered by " + PathOf(*report.coveredBy));
    case Visibility::OffScreen: throw PlayFailure(n + " is off screen");
    case Visibility::Inactive: throw PlayFailure(n + " is hidden (inactive)");
    default: throw PlayFailure(n + " is not shown (" + EnumName(report.state) + ")");
    }
    auto hit = EventSystem::HitTest(report.screenCenter);
    if (!hit.hit) throw PlayFailure(n + " takes no tap at its centre");
    // A finger there reaches the object, something inside it, or what holds it; anything else (what lies under a
    // part of a list that its window hides) is not what the player sees there.
    auto holds = [](const Ref<Object>& outer, const Ref<Object>& inner) {
        for (auto p = inner; p; p = p->Parent())
            if (p == outer) return true;
        return false;
    };
    // What holds it takes the tap only for an object that takes none itself (a button's label); a row that takes
    // taps, with its list's panel reached in its place, is one the list's window hides.
    bool takesHits = false;
    if (holds(hit.hit, o) && hit.hit != o) {
        DrawOrder order = DrawOrder::Build();
        for (const auto& e : order.entries)
            if (e.object == o && e.takesHits) takesHits = true;
    }
    if (!holds(o, hit.hit) && (!holds(hit.hit, o) || takesHits))
        throw PlayFailure(n + " is hidden at its centre (outside the window of its list?): a tap there reaches " +
                          PathOf(*hit.hit));
    return report.screenCenter;
}

Vec2 PlaceOf(const std::string& name, int nth) {
    auto o = Need(name, nth);
    auto report = EventSystem::Check(o);
    std::string n = Named(name, nth);
    switch (report.state) {
    case Visibility::Inactive: throw PlayFailure(n + " is hidden (inactive)");
    case Visibility::Missing:
    case Visibility::NotDrawn: throw PlayFailure(n + " is not drawn");
    case Visibility::OffScreen: throw PlayFailure(n + " is off screen");
    default: return report.screenCenter;
    }
}

std::vector<Vec2> Tappables() {
    std::vector<Vec2> points;
    DrawOrder order = DrawOrder::Build();
    for (const auto& e : order.entries) {
        if (!e.takesHits || !e.object) continue;
        Vec2 c = ScreenRect(order, e).Center();
        if (OnScreen(c)) points.push_back(c);
    }
    return points;
}

std::string Dump() {
    std::ostringstream s;
    s << "screen: " << ScreenName() << "\n";
    s << "popups:";
    object_detail::ForEachObject(false, [&](Object& o) {
        if (o.CompareTag("Popup")) s << " " << PathOf(o);
        return true;
    });
    s << "\n";
    DrawOrder order = DrawOrder::Build();
    for (const auto& e : order.entries) {
        if (e.kind != DrawOrder::Entry::Kind::Draw || !e.object) continue;
        auto label = e.renderable.As<Label>();
        if (label && e.draws && !label->text.empty())
            s << "text " << PathOf(*e.object) << " " << RectText(ScreenRect(order, e)) << " \"" << label->text << "\""
              << (LabelFits(*label) ? "" : " (cut)") << "\n";
    }
    for (const auto& e : order.entries)
        if (e.takesHits && e.object) s << "tap " << PathOf(*e.object) << " " << RectText(ScreenRect(order, e)) << "\n";
    return s.str();
}
namespace {
/// The width a label may take: its own, or its parent's when it sizes itself to its text.
float RoomFor(const Label& label) {
    auto fitter = label.GetComponent<ContentSizeFitter>();
    auto parent = label.object().Parent();
    auto row = parent ? parent->GetComponent<HorizontalLayoutGroup>() : Ref<HorizontalLayoutGroup>();
    bool grows = (fitter && fitter->horizontalFit != FitMode::Unconstrained) || (row && row->childControlWidth);
    if (!grows || !parent) return 0;
    auto rect = parent->GetComponent<RectTransform>();
    return rect ? rect->GetRect().width : 0;
}
} // namespace

std::vector<std::string> LanguageMisfits(const std::vector<LanguageTexts>& languages) {
    std::vector<std::string> misfits;
    struct Bound {
        std::string key;
        List<Parameters> parameters;
        Ref<Label> label;
    };
    std::vector<Bound> bound;
    for (const auto& localize : FindObjectsOfType<Localize>()) {
        if (!localize || localize->localizeKey.empty() || !localize->object().ActiveInHierarchy()) continue;
        Ref<Label> label = localize->textComponent ? localize->textComponent : localize->GetComponent<Label>();
        if (label) bound.push_back({localize->localizeKey, localize->parametersList, label});
    }
    // A label a screen fills in itself is known by its English text.
    auto english = std::find_if(languages.begin(), languages.end(),
                                [](const LanguageTexts& language) { return language.language == "English"; });
    if (english != languages.end()) {
        std::map<std::string, std::string> keyOfText;
        for (const auto& [key, text] : english->texts)
            keyOfText.emplace(text, key);
        for (const auto& label : FindObjectsOfType<Label>()) {
            if (!label || label->text.empty()) continue;
            bool known = std::any_of(bound.begin(), bound.end(), [&](const Bound& b) { return b.label == label; });
            auto it = keyOfText.find(label->text);
            if (!known && it != keyOfText.end()) bound.push_back({it->second, {}, label});
        }
    }
    for (const auto& [key, parametersList, label] : bound) {
        if (!label || !label->object().ActiveInHierarchy()) continue;
        for (const auto& language : languages) {
            auto it = language.texts.find(key);
            if (it == language.texts.end() || !language.fonts) continue;
            std::vector<Parameters> parameters(parametersList.begin(), parametersList.end());
            std::string shown = LocalizationManager::ReplacePrameters(parameters, it->second);
            // A number the screen fills in later is measured as three digits.
            for (const char* open : {"{[", "{"}) {
                for (auto at = shown.find(open); at != std::string::npos; at = shown.find(open, at + 3)) {
                    auto end = shown.find('}', at);
                    if (end == std::string::npos) break;
                    shown.replace(at, end - at + 1, "000");
                }
            }
            // A character none of the language's fonts has would be drawn as the fallback's box.
            const auto characters = text::RichText::Parse(shown).text;
            bool boxed = std::any_of(characters.begin(), characters.end(), [&](char32_t c) {
                return c > U' ' && c != 0xA0 && c != 0x200B &&
                       !language.fonts->Face(language.fonts->FaceFor(c)).HasCharacter(c);
            });
            if (boxed) misfits.push_back(key + " " + language.language + " " + PathOf(label->object()) + " (no glyph)");
            auto layout = label->Measure(shown, *language.fonts, RoomFor(*label));
            if (!layout) continue;
            bool shrunk = label->autoSize && layout->fontSize < label->fontSizeMax * 2 / 3 - 0.01f;
            if (!layout->fits || shrunk)
                misfits.push_back(key + " " + language.language + " " + PathOf(label->object()) +
                                  (shrunk && layout->fits ? " (shrunk)" : ""));
        }
    }
    std::sort(misfits.begin(), misfits.end());
    misfits.erase(std::unique(misfits.begin(), misfits.end()), misfits.end());
    return misfits;
}

} // namespace play_world
