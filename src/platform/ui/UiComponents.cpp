// Scene-file readers of the widgets, with clear errors on bad values.
#include "platform/ui/UiComponents.h"

#include "platform/data/JsonReader.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiParticles.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace cretacea {
namespace {

// Turns the JSON fields of a scene's components into configured widgets. RegisterUiComponents
// hands SceneFile one reader per type name; each reader adds its component to the object and then
// fills it through the small checked helpers above it. A missing optional field mostly falls back
// to the value the new component already has, so the defaults stay in the widget classes. Bad
// values are reported against the field's name. Within a reader the order of steps can matter,
// because some setters depend on fields set before them.
Vec2 ReadVec2(const JsonReader& f, const char* field, Vec2 def) {
  if (!f.Has(field)) return def;
  std::vector<float> v = f.Get<std::vector<float>>(field);
  f.Require(v.size() == 2 && std::isfinite(v[0]) && std::isfinite(v[1]), field, "needs 2 finite numbers");
  return Vec2(v[0], v[1]);
}

// "colour": [r, g, b] or [r, g, b, a], each 0..1.
Vec4 ReadColour(const JsonReader& f, Vec4 def) {
  if (!f.Has("colour")) return def;
  std::vector<float> c = f.Get<std::vector<float>>("colour");
  // The count is checked first, since the lines below index the first three channels without
  // looking.
  f.Require(c.size() == 3 || c.size() == 4, "colour", "needs 3 or 4 channels");
  // NaN and infinity are refused along with values outside the range.
  for (float x : c) f.Require(std::isfinite(x) && x >= 0.f && x <= 1.f, "colour", "channels must be 0..1");
  // Three channels mean an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
  return Vec4(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f);
}

float ReadShare(const JsonReader& f, const char* field, float def) {
  const float v = f.Get<float>(field, def);
  // The default passes through the same check as a value from the file.
  f.Require(std::isfinite(v) && v >= 0.f && v <= 1.f, field, "must be 0..1");
  return v;
}

// The table's length is deduced from the array, so a new name needs only a new row. Names must
// match exactly, including upper and lower case.
template <typename E, size_t N>
E ReadEnum(const JsonReader& f, const char* field, E def, const std::pair<const char*, E> (&names)[N]) {
  if (!f.Has(field)) return def;
  const std::string v = f.Get<std::string>(field);
  for (const auto& [name, value] : names)
    if (v == name) return value;
  // No value is left to return here, so the function relies on Fail not coming back.
  f.Fail(field, "unknown value \"" + v + "\"");
}

// Reuses a rectangle that is already there. This lets a RectTransform entry stand before or after
// the widgets of the same object without a second one being added.
RectTransform& RectOf(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

void ReadGraphic(Graphic& g, const JsonReader& f) {
  g.color = ReadColour(f, g.color);
  g.raycastTarget = f.Get<bool>("raycastTarget", g.raycastTarget);
  // Unlike the two fields above, a missing "enabled" means true, not the graphic's current state.
  g.SetEnabled(f.Get<bool>("enabled", true));
}

constexpr std::pair<const char*, TextAlign> kAligns[] = {
    {"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
constexpr std::pair<const char*, VerticalAlign> kVAligns[] = {
    {"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}};

}  // namespace

// Has to run before a scene that uses these type names is read. The readers capture nothing, so
// they stay valid for as long as SceneFile keeps them.
void RegisterUiComponents() {
  SceneFile::RegisterComponent("RectTransform", [](GameObject& go, const JsonReader& f) {
    RectTransform& rt = RectOf(go);
    // Stretch comes first so that it acts as a preset: the fields below take its results as their
    // defaults, and those given in the file override them.
    if (f.Get<bool>("stretch", false)) rt.Stretch();
    rt.anchorMin = ReadVec2(f, "anchorMin", rt.anchorMin);
    rt.anchorMax = ReadVec2(f, "anchorMax", rt.anchorMax);
    rt.pivot = ReadVec2(f, "pivot", rt.pivot);
    rt.SetAnchoredPosition(ReadVec2(f, "anchoredPosition", rt.anchoredPosition()));
    rt.SetSizeDelta(ReadVec2(f, "sizeDelta", rt.sizeDelta()));
  });
  SceneFile::RegisterComponent("Canvas", [](GameObject& go, const JsonReader& f) {
    // Makes sure the object has a rectangle, whether or not the file lists one for it.
    RectOf(go);
    auto* c = go.AddComponent<Canvas>();
    static constexpr std::pair<const char*, CanvasMode> kModes[] = {{"ScreenOverlay", CanvasMode::ScreenOverlay},
                                                                     {"WorldSpace", CanvasMode::WorldSpace}};
    c->mode = ReadEnum(f, "mode", c->mode, kModes);
    c->sortingOrder = f.Get<int>("sortingOrder", c->sortingOrder);
    c->worldScale = f.Get<float>("worldScale", c->worldScale);
    // Zero is refused as well as negative and non-finite scales.
    f.Require(std::isfinite(c->worldScale) && c->worldScale > 0.f, "worldScale", "must be above 0");
  });
  SceneFile::RegisterComponent("CanvasGroup", [](GameObject& go, const JsonReader& f) {
    auto* g = go.AddComponent<CanvasGroup>();
    g->alpha = ReadShare(f, "alpha", g->alpha);
    g->interactable = f.Get<bool>("interactable", g->interactable);
    g->blocksRaycasts = f.Get<bool>("blocksRaycasts", g->blocksRaycasts);
  });
  SceneFile::RegisterComponent("RectMask", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    go.AddComponent<RectMask>()->SetEnabled(f.Get<bool>("enabled", true));
  });
  SceneFile::RegisterComponent("Image", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* img = go.AddComponent<Image>();
    ReadGraphic(*img, f);
    static constexpr std::pair<const char*, ImageType> kTypes[] = {
        {"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}};
    static constexpr std::pair<const char*, FillMethod> kFills[] = {{"Horizontal", FillMethod::Horizontal},
                                                                     {"Vertical", FillMethod::Vertical},
                                                                     {"Radial360", FillMethod::Radial360}};
    img->type = ReadEnum(f, "type", img->type, kTypes);
    img->fillMethod = ReadEnum(f, "fillMethod", img->fillMethod, kFills);
    img->fillClockwise = f.Get<bool>("fillClockwise", img->fillClockwise);
    img->preserveAspect = f.Get<bool>("preserveAspect", img->preserveAspect);
    img->SetFillAmount(ReadShare(f, "fillAmount", img->fillAmount()));
    // Set only when the field is present, so an image without one keeps its initial sprite state.
    if (f.Has("sprite")) img->SetSprite(f.Get<std::string>("sprite"));
  });
  SceneFile::RegisterComponent("Label", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* l = go.AddComponent<Label>(f.Get<std::string>("text", ""));
    ReadGraphic(*l, f);
    l->fontSize = f.Get<float>("fontSize", l->fontSize);
    // The size is stored first and checked afterwards, so the label's own default is covered by
    // the same rule.
    f.Require(std::isfinite(l->fontSize) && l->fontSize > 0.f, "fontSize", "must be above 0");
    l->align = ReadEnum(f, "align", l->align, kAligns);
    l->verticalAlign = ReadEnum(f, "verticalAlign", l->verticalAlign, kVAligns);
    l->wrap = f.Get<bool>("wrap", l->wrap);
    l->bold = f.Get<bool>("bold", l->bold);
    l->autoSize = f.Get<bool>("autoSize", l->autoSize);
  });
  SceneFile::RegisterComponent("LocalizedText", [](GameObject& go, const JsonReader& f) {
    // The key is read without a fallback, unlike the optional fields of the other readers.
    go.AddComponent<LocalizedText>(f.Get<std::string>("key"));
  });
  SceneFile::RegisterComponent("Button", [](GameObject& go, const JsonReader& f) {
    // Adds no rectangle itself, unlike most of the widgets here; the same holds for Toggle.
    auto* b = go.AddComponent<Button>();
    b->SetInteractable(f.Get<bool>("interactable", true));
    b->SetEnabled(f.Get<bool>("enabled", true));
  });
  SceneFile::RegisterComponent("Toggle", [](GameObject& go, const JsonReader& f) {
    auto* t = go.AddComponent<Toggle>();
    // Toggle binds again in Start, so a child name set here is still used if no check mark has
    // been linked by then.
    t->graphicChild = f.Get<std::string>("graphic", t->graphicChild);
    // The silent setter keeps loading a scene from counting as a change made by the user.
    t->SetIsOnWithoutNotify(f.Get<bool>("isOn", false));
    t->SetInteractable(f.Get<bool>("interactable", true));
  });
  SceneFile::RegisterComponent("Slider", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* s = go.AddComponent<Slider>();
    s->minValue = f.Get<float>("minValue", s->minValue);
    s->maxValue = f.Get<float>("maxValue", s->maxValue);
    // Equal limits are allowed and leave a single possible value. The check comes before the value
    // is set, because the setter clamps to this range.
    f.Require(std::isfinite(s->minValue) && std::isfinite(s->maxValue) && s->minValue <= s->maxValue, "maxValue",
              "must be finite and at least minValue");
    s->wholeNumbers = f.Get<bool>("wholeNumbers", s->wholeNumbers);
    s->fillChild = f.Get<std::string>("fill", s->fillChild);
    s->handleChild = f.Get<std::string>("handle", s->handleChild);
    // Limits and rounding must already be in place here. With a range of 10 to 20, a missing value
    // starts at 10 and a value of 25 ends at 20. Listeners are not told.
    s->SetValueWithoutNotify(f.Get<float>("value", s->minValue));
    s->SetInteractable(f.Get<bool>("interactable", true));
  });
  SceneFile::RegisterComponent("Dropdown", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* d = go.AddComponent<Dropdown>();
    d->captionChild = f.Get<std::string>("caption", d->captionChild);
    // The options go in before the value, so the number is applied to the finished list.
    d->SetOptions(f.Get<std::vector<std::string>>("options", {}));
    d->SetValueWithoutNotify(f.Get<int>("value", 0));
    d->itemHeight = f.Get<float>("itemHeight", d->itemHeight);
    f.Require(std::isfinite(d->itemHeight) && d->itemHeight > 0.f, "itemHeight", "must be above 0");
    d->SetInteractable(f.Get<bool>("interactable", true));
  });
  SceneFile::RegisterComponent("InputField", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* in = go.AddComponent<InputField>();
    static constexpr std::pair<const char*, InputContentType> kTypes[] = {
        {"Standard", InputContentType::Standard},
        {"IntegerNumber", InputContentType::IntegerNumber},
        {"DecimalNumber", InputContentType::DecimalNumber}};
    in->contentType = ReadEnum(f, "contentType", in->contentType, kTypes);
    in->characterLimit = f.Get<int>("characterLimit", 0);
    // Zero is accepted and is also the default.
    f.Require(in->characterLimit >= 0, "characterLimit", "must not be negative");
    in->textChild = f.Get<std::string>("textComponent", in->textChild);
    in->placeholderChild = f.Get<std::string>("placeholder", in->placeholderChild);
    // Set after the content type and the limit, so the text arrives when the field's rules are
    // already known.
    in->SetText(f.Get<std::string>("text", ""));
    in->SetInteractable(f.Get<bool>("interactable", true));
  });
  SceneFile::RegisterComponent("ScrollRect", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* s = go.AddComponent<ScrollRect>();
    // The content and viewport are given as child names, not as links, so the file can describe
    // them without the objects existing yet.
    s->contentChild = f.Get<std::string>("content", s->contentChild);
    s->viewportChild = f.Get<std::string>("viewport", s->viewportChild);
    s->horizontal = f.Get<bool>("horizontal", s->horizontal);
    s->vertical = f.Get<bool>("vertical", s->vertical);
    s->clamped = f.Get<bool>("clamped", s->clamped);
  });
  // This component has no settings, so the reader ignores its fields.
  SceneFile::RegisterComponent("EventTrigger", [](GameObject& go, const JsonReader&) {
    go.AddComponent<EventTrigger>();
  });
  SceneFile::RegisterComponent("UiParticles", [](GameObject& go, const JsonReader& f) {
    RectOf(go);
    auto* p = go.AddComponent<UiParticles>();
    ReadGraphic(*p, f);
    p->sprite = f.Get<std::string>("sprite", p->sprite);
    p->count = f.Get<int>("count", p->count);
    // The upper bound of 500 is enforced at load, so a larger count is reported and not quietly
    // reduced.
    f.Require(p->count >= 0 && p->count <= 500, "count", "must be 0..500");
    // Despite its name it accepts zero. It holds the reader by reference, which is fine because it
    // is used only within this call.
    auto positive = [&f](const char* field, float def) {
      const float v = f.Get<float>(field, def);
      f.Require(std::isfinite(v) && v >= 0.f, field, "must be a finite number, not below 0");
      return v;
    };
    p->lifetime = positive("lifetime", p->lifetime);
    p->speed = positive("speed", p->speed);
    // A share from 0 to 1, so it goes through the stricter helper while its neighbours have no
    // upper limit.
    p->speedJitter = ReadShare(f, "speedJitter", p->speedJitter);
    p->drag = positive("drag", p->drag);
    p->startSize = positive("startSize", p->startSize);
    p->endSize = positive("endSize", p->endSize);
    p->spin = positive("spin", p->spin);
    // Read as an unsigned 64-bit number, so large seeds keep all their digits, which a float would
    // lose.
    p->seed = f.Get<std::uint64_t>("seed", p->seed);
  });
}

}  // namespace cretacea
