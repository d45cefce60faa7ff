/*
 * Runs the UI's frame: canvases become element trees, the trees a flat list of hit candidates, and
 * mouse and touch input becomes calls on listener objects found from those hits. frameStart
 * refreshes the canvases, updates one Pointer record per finger and then repaints; draw walks the
 * trees from an overlay hooked into the render system. The pointers of a pass share the candidate
 * list until send marks it stale, and a generation number tells whether a kept answer still holds.
 * For a pointer, move has to precede press, which takes its target from the hover.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/ComponentCast.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRepaintListener.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// With no engine running, the compiled-in assets directory stands in for the configured one.
std::filesystem::path defaultFontTable() {
    return Engine::exists() ? Engine::current().config().assetsDir / "settings" / "fonts.json"
                            : std::filesystem::path(GAME_ASSETS_DIR) / "settings" / "fonts.json";
}

template <class T> bool hasEnabled(const GameObject& o) {
    for (const auto& c : o.components())
        if (componentCast<T>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Every label asks for the UI each frame (world labels even while the cameras cull), and the
// engine answers by trying each of its subsystems in turn. An engine only ever adds subsystems,
// so the first UiSystem found in it stays its answer for as long as that UiSystem lives.
struct FoundUi {
    const Engine* engine = nullptr;
    UiSystem* ui = nullptr;
};
FoundUi g_found;

} // namespace

// alive_ is the strong owner of a pointer to this system; once it goes, the overlay's weak copy no
// longer locks and the overlay draws nothing.
UiSystem::UiSystem(std::filesystem::path fontsFile)
    : fonts_(fontsFile.empty() ? defaultFontTable() : fontsFile), alive_(std::make_shared<UiSystem*>(this)) {}

// Without this reset, current() could hand out the destroyed system, since it checks only the
// engine's address and a non-null pointer.
UiSystem::~UiSystem() {
    if (g_found.ui == this) g_found = {};
}

UiSystem* UiSystem::current() {
    if (!Engine::exists()) return nullptr;
    const Engine& engine = Engine::current();
    // A failed search is not remembered, so a UiSystem added to the engine later is still found.
    if (g_found.engine == &engine && g_found.ui) return g_found.ui;
    UiSystem* ui = engine.subsystem<UiSystem>();
    if (ui) g_found = {&engine, ui};
    return ui;
}

// Joining order matters: liveCanvases keeps it, so a canvas that joined later is drawn over
// earlier ones and hit before them. Adding a known canvas again changes nothing.
void UiSystem::addCanvas(Canvas& canvas) {
    for (const auto& c : canvases_)
        if (c.canvas.get() == &canvas) return;
    canvases_.push_back({Ref<Canvas>(&canvas), nullptr});
}

// Canvases enabled before this system was added never found it; they join at the first frame.
void UiSystem::adoptExisting() {
    adopted_ = true;
    for (Canvas* c : Engine::current().world().findObjectsOfType<Canvas>()) addCanvas(*c);
}

// Called each frame until a RenderSystem turns up; hooked_ then prevents a second overlay, which
// would draw the UI twice.
void UiSystem::hookOverlay() {
    if (hooked_) return;
    if (RenderSystem* render = Engine::current().subsystem<RenderSystem>()) {
        render->addOverlay([alive = std::weak_ptr<UiSystem*>(alive_)](RenderBackend& backend) {
            if (auto self = alive.lock()) (*self)->draw(backend);
        });
        hooked_ = true;
    }
}

std::vector<UiSystem::LiveCanvas> UiSystem::liveCanvases() const {
    std::vector<LiveCanvas> out;
    for (const KnownCanvas& known : canvases_)
        if (Canvas* c = known.canvas.get(); c && c->isActiveAndEnabled() && c->isRoot()) {
            // The kept tree is handed over and whatever comes back takes its place, even in this
            // const method, as the field is mutable. Callers get their own shared pointer, so a
            // tree they are walking survives its replacement here.
            known.elements = UiTree::current(std::move(known.elements), *c);
            out.push_back({c, known.elements});
        }
    return out;
}

// Climbs from the object to its canvas root, whose own filters are still asked because the root
// test follows the component loop. One refusal is enough to reject the point.
bool UiSystem::filtersAccept(const GameObject& object, Vec2 point, bool* filtered) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (auto* f = componentCast<const RaycastFilter>(c.get()); f && c->isActiveAndEnabled()) {
                // Set before the answer is known, so a refusal also marks the result as dependent
                // on a filter.
                if (filtered) *filtered = true;
                if (!f->isRaycastLocationValid(point, nullptr)) return false;
            }
        if (Canvas::rootOn(*o)) break;
    }
    return true;
}

// The list is in drawing order, bottom first, which is why topmostHit reads it backwards.
// Placements are copied in, so the hit tests need no further tree walk.
void UiSystem::gatherHitCandidates(std::vector<HitCandidate>& out, Trees* trees) const {
    out.clear();
    if (trees) trees->clear();
    for (const LiveCanvas& live : liveCanvases()) {
        if (trees) trees->push_back(live.elements);
        live.elements->place([&](const UiTree::Element& e, const RectTransform::Placement& place) {
            for (Graphic* g : live.elements->graphicsOf(e))
                if (g->raycastTarget && g->isActiveAndEnabled()) out.push_back({g, place.toScreen, place.rect});
        });
    }
}

void UiSystem::gatherPassHits() {
    // Padding bytes have no defined value and could make equal candidates look different. With
    // 8-byte pointers the size must be 8 + 10 * 4 = 48.
    static_assert(sizeof(HitCandidate) == sizeof(void*) + 10 * sizeof(float), "compared bit for bit: no padding");
    // The previous gathering moves to the last lists for comparison, and the older storage is
    // reused for the new one.
    lastHits_.swap(passHits_);
    lastTrees_.swap(passTrees_);
    gatherHitCandidates(passHits_, &passTrees_);
    // An empty list may have no storage at all, and memcmp must not be handed a null pointer.
    const bool same = hitsGeneration_ != 0 && passTrees_ == lastTrees_ && passHits_.size() == lastHits_.size() &&
                      (passHits_.empty() ||
                       std::memcmp(passHits_.data(), lastHits_.data(), passHits_.size() * sizeof(HitCandidate)) == 0);
    // The first gathering always counts as different and makes this 1, which leaves 0 free to mean
    // that no answer is kept.
    if (!same) ++hitsGeneration_;
    passHitsValid_ = true;
}

// The rectangle is tested before the filters, so filters are asked only about graphics that
// contain the point. A graphic refused by a filter lets the search go on to those beneath it.
Graphic* UiSystem::topmostHit(const std::vector<HitCandidate>& candidates, Vec2 point, bool* filtered) const {
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (RectTransform::contains(it->toScreen, it->rect, point) &&
            filtersAccept(it->graphic->gameObject(), point, filtered))
            return it->graphic;
    return nullptr;
}

// Uses a list of its own, so a call from inside a handler leaves the pass's candidates and
// generation untouched.
Graphic* UiSystem::raycast(Vec2 point) const {
    std::vector<HitCandidate> candidates;
    gatherHitCandidates(candidates);
    return topmostHit(candidates, point);
}

GameObject* UiSystem::listenerTarget(Pointer& p, Vec2 point) {
    if (!inPointerPass_) return listenerOf(raycast(point));
    if (!passHitsValid_) gatherPassHits();
    KeptHit& kept = p.kept;
    // Compared as bits, so a NaN coordinate still equals itself; 0.0 against -0.0 merely costs one
    // more hit test.
    const bool samePoint = std::bit_cast<uint64_t>(point) == std::bit_cast<uint64_t>(kept.point);
    if (kept.candidates != hitsGeneration_ || !samePoint) {
        bool filtered = false;
        kept = {hitsGeneration_, point, topmostHit(passHits_, point, &filtered)};
        // A filter's answer may hang on anything: found through one, the hit is asked afresh.
        if (filtered) kept.candidates = 0;
    }
    // Only the graphic is kept. The search for a listener is repeated each time, because enabling
    // or disabling one need not change the candidates.
    return listenerOf(kept.hit);
}

// The nearest object with an enabled listener wins, starting at the hit itself and ending with the
// canvas root. A graphic without any listener still blocks what lies beneath it, since no second
// graphic is tried.
GameObject* UiSystem::listenerOf(Graphic* hit) {
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent()) {
        if (hasEnabled<PointerListener>(*o)) return o;
        if (Canvas::rootOn(*o)) break;
    }
    return nullptr;
}

// Any raycast target counts, with or without a listener. A negative id means the mouse, and a
// finger that is not among the current touches gives false.
bool UiSystem::isPointerOverUi(int fingerId) const {
    const Input& in = Engine::current().input();
    if (fingerId < 0) return raycast(in.mousePosition()) != nullptr;
    for (const Touch& t : in.touches())
        if (t.fingerId == fingerId) return raycast(t.position) != nullptr;
    return false;
}

void UiSystem::send(GameObject* target, Handler handler, const PointerEvent& e) {
    if (!target) return;
    passHitsValid_ = false; // what the handlers do may change what lies under the pointers
    // Gathered first: a handler may add or remove components of the object.
    std::vector<Ref<Component>> listeners;
    // Disabled listeners are gathered as well; the enabled test comes just before each call, so
    // one handler can switch a later listener on or off for this same event.
    for (const auto& c : target->components())
        if (componentCast<PointerListener>(c.get())) listeners.emplace_back(c.get());
    for (const auto& ref : listeners)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) (componentCast<PointerListener>(c)->*handler)(e);
}

void UiSystem::move(Pointer& p, int finger, Vec2 position) {
    const bool moved = position != p.position;
    p.position = position;
    GameObject* target = listenerTarget(p, position);
    if (target != p.hover.get()) {
        send(p.hover.get(), &PointerListener::onPointerExit, {position, finger});
        p.hover = target;
        send(target, &PointerListener::onPointerEnter, {position, finger});
    }
    // Drags go to the pressed object even after the pointer has left it, and a pointer that stays
    // put sends none.
    if (p.down && moved) send(p.pressed.get(), &PointerListener::onPointerDrag, {position, finger});
}

void UiSystem::press(Pointer& p, int finger) {
    p.down = true;
    p.pressed = p.hover;
    send(p.pressed.get(), &PointerListener::onPointerDown, {p.position, finger});
}

// The press is cleared before any handler runs. Pressing A, moving to B and releasing sends A an
// up but no click, because the hover is then B.
void UiSystem::release(Pointer& p, int finger, bool canceled) {
    GameObject* pressed = p.pressed.get();
    p.down = false;
    p.pressed.reset();
    if (!pressed) return;
    send(pressed, &PointerListener::onPointerUp, {p.position, finger});
    if (!canceled && p.hover.get() == pressed) send(pressed, &PointerListener::onPointerClick, {p.position, finger});
}

void UiSystem::leave(Pointer& p, int finger) {
    GameObject* hover = p.hover.get();
    p.hover.reset();
    send(hover, &PointerListener::onPointerExit, {p.position, finger});
}

void UiSystem::updateMouse() {
    const Input& in = Engine::current().input();
    Pointer& m = pointers_[-1];
    move(m, -1, in.mousePosition());
    const bool down = in.mouseButtonDown(0), up = in.mouseButtonUp(0);
    // An up ends last frame's press before a new down is handled. With the button held before,
    // then up and down in one frame, this gives up, click, down, and the new press stays if the
    // button is still held.
    if (m.down && up) release(m, -1, false);
    if (down) press(m, -1);
    // Pressed and released within one frame: a whole click.
    if (down && up && !in.mouseButtonHeld(0) && m.down) release(m, -1, false);
}

void UiSystem::updateTouches() {
    const Input& in = Engine::current().input();
    // Negative ids are marked seen at once, so the loop below does not erase the mouse's record.
    for (auto& [id, p] : pointers_) p.seen = id < 0;
    for (const Touch& t : in.touches()) {
        // Has to be looked up before operator[] creates the record, or no finger would count as
        // new.
        const bool isNew = pointers_.find(t.fingerId) == pointers_.end();
        Pointer& p = pointers_[t.fingerId];
        p.seen = true;
        move(p, t.fingerId, t.position);
        const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A finger that came and went between two frames still taps.
        if (t.phase == TouchPhase::Began || (ends && isNew)) press(p, t.fingerId);
        if (ends) {
            release(p, t.fingerId, t.phase == TouchPhase::Canceled);
            leave(p, t.fingerId);
            p.seen = false;
        }
    }
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        // Gone without an end (or ended above): let go of what it held.
        if (it->second.down) release(it->second, it->first, true);
        // For a finger that ended above, the hover is already empty, so no second exit is sent.
        leave(it->second, it->first);
        it = pointers_.erase(it);
    }
}

void UiSystem::repaint() {
    // Every listener of every canvas as they stand now, whatever the first calls change (the
    // trees held here stay as they were made).
    const std::vector<LiveCanvas> live = liveCanvases();
    for (const LiveCanvas& canvas : live)
        for (const UiTree::RepaintListener& l : canvas.elements->repaintListeners())
            if (Component* c = l.component.get(); c && c->isActiveAndEnabled()) l.listener->onUiRepaint();
}

void UiSystem::frameStart() {
    if (!adopted_) adoptExisting();
    hookOverlay();
    std::erase_if(canvases_, [](const KnownCanvas& c) { return !c.canvas; });
    // Transforms are refreshed ahead of the pointer pass, which tests hits against the placements.
    for (const LiveCanvas& live : liveCanvases()) live.canvas->updateTransform();
    inPointerPass_ = true;
    // Forces one gathering per frame; if it matches the previous one, the generation stays and
    // kept answers remain usable.
    passHitsValid_ = false;
    updateMouse();
    updateTouches();
    inPointerPass_ = passHitsValid_ = false;
    repaint();
}

void UiSystem::frameEnd() { repaint(); }

void UiSystem::draw(RenderBackend& backend) {
    // The batch is tied to one back end and is rebuilt when another is passed in.
    if (!batch_ || &batch_->backend() != &backend) batch_.emplace(backend);
    const bool drawsPixels = dynamic_cast<NullRenderBackend*>(&backend) == nullptr;
    for (const LiveCanvas& live : liveCanvases()) {
        live.canvas->updateTransform();
        const float scale = live.canvas->scaleFactor();
        live.elements->place([&](const UiTree::Element& e, const RectTransform::Placement& place) {
            for (Graphic* g : live.elements->graphicsOf(e))
                if (g->isActiveAndEnabled()) {
                    // Set or cleared for each graphic, or an unmasked one would inherit the clip
                    // of the graphic drawn before it.
                    if (const RectMask* mask = live.elements->clipOf(e)) batch_->setClip(mask->screenCorners());
                    else batch_->clearClip();
                    g->draw({*batch_, textures_, place.toScreen, place.rect, scale, drawsPixels});
                }
        });
    }
    batch_->clearClip();
    batch_->flush();
    // Runs after the flush, so textures of vanished owners are released once the batch has been
    // submitted.
    textures_.sweep(backend);
}

} // namespace engine
