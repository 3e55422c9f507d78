// Interface frame cost: layout and draw list of the park's overlay (about 60 widgets with labels) with
// a 300-widget popup open, on the fixed metric text engine; also with the money counter changing.
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/UiDrawList.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace cretacea {
namespace {

RectTransform* Node(const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  GameObject* go = CreateObject(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  // One anchor serves as both of Set's first arguments, so callers place a node by a single point,
  // an offset from it and a size.
  rt->Set(anchor, anchor, Vec2(0.5f), pos, size);
  return rt;
}

Label* AddLabel(Transform* parent, const std::string& text, float size) {
  RectTransform* rt = Node("Txt", parent, Vec2(0.5f), Vec2(0.f), Vec2(0.f));
  // Replaces the zero size given to Node just above, so the label's rectangle follows its
  // parent's.
  rt->Stretch();
  auto* l = rt->gameObject()->AddComponent<Label>(text);
  l->fontSize = size;
  return l;
}

struct Ui {
  // Not owned: the label belongs to the scene, so do not use it after another BuildUi, which
  // resets the engine.
  Label* money = nullptr;
  int widgets = 0;
};

// Builds the scene from nothing and counts images and labels as widgets, but not the Button
// components. The overlay gives 1 + 4 * 2 + 26 * 2 = 61; the popup adds 100 * 3, for 361.
Ui BuildUi(bool popup) {
  Log::SetPrinting(false);
  // The benchmark library may call a benchmark function several times, and each call builds the
  // scene again. Without the reset, canvases from earlier calls would pile up and be measured too.
  Engine::Reset();
  Screen::SetSize(1080, 1920);
  Sprites::Add("icon_money", 8, 8, std::vector<uint8_t>(8 * 8 * 4, 255));
  Sprites::Add("panel", 32, 32, std::vector<uint8_t>(32 * 32 * 4, 255), Vec4(8.f));
  // The labels below write <sprite=0> in their text, which refers to this slot.
  Sprites::SetInlineSprite(0, "icon_money");
  Ui ui;
  GameObject* canvas = CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  // The overlay: counters along the top, 24 buttons with labels along the sides and bottom.
  RectTransform* top = Node("Top", canvas->transform(), Vec2(0.5f, 1.f), Vec2(0.f, -80.f), Vec2(1080.f, 160.f));
  top->gameObject()->AddComponent<Image>();
  ++ui.widgets;
  for (int i = 0; i < 4; ++i) {
    // Centres lie at -400, -140, 120 and 380. With a width of 240 that leaves gaps of 20 and stays
    // within the 1080-wide bar.
    RectTransform* b = Node("Counter", top->transform(), Vec2(0.5f), Vec2(-400.f + 260.f * i, 0.f), Vec2(240.f, 52.f));
    b->gameObject()->AddComponent<Image>()->SetSprite("panel");
    b->gameObject()->AddComponent<Button>();
    Label* l = AddLabel(b->transform(), "<sprite=0>1,250,000", 40.f);
    if (i == 0) ui.money = l;
    ui.widgets += 2;
  }
  for (int i = 0; i < 26; ++i) {
    // The first 13 buttons go up the left edge and the other 13 up the right, both with anchors
    // from 0.2 to 0.8 of the height. Button 13 starts again at the bottom because of the modulo.
    RectTransform* b = Node("Btn", canvas->transform(), Vec2(i < 13 ? 0.f : 1.f, 0.2f + 0.05f * (i % 13)),
                            Vec2(i < 13 ? 90.f : -90.f, 0.f), Vec2(150.f, 80.f));
    b->gameObject()->AddComponent<Image>()->SetSprite("panel");
    b->gameObject()->AddComponent<Button>();
    AddLabel(b->transform(), "Shop " + std::to_string(i), 30.f);
    ui.widgets += 2;
  }
  if (popup) {
    // A popup: a faded panel with a scroll list of 100 rows (image, name, price) = 300 widgets.
    RectTransform* panel = Node("PopupGroup", canvas->transform(), Vec2(0.5f), Vec2(0.f), Vec2(900.f, 1400.f));
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.9f;
    panel->gameObject()->AddComponent<RectMask>();
    for (int i = 0; i < 100; ++i) {
      // Rows are 120 apart and 110 high, which leaves gaps of 10. Row 11 is centred 1380 below the
      // panel's top and crosses its lower edge at 1400; rows 12 to 99 lie wholly below it, yet
      // they are still in the tree.
      RectTransform* row = Node("Row", panel->transform(), Vec2(0.5f, 1.f), Vec2(0.f, -60.f - 120.f * i), Vec2(860.f, 110.f));
      auto* img = row->gameObject()->AddComponent<Image>();
      img->SetSprite("panel");
      img->type = ImageType::Sliced;
      Label* name = AddLabel(row->transform(), "Attraction number " + std::to_string(i), 32.f);
      name->align = TextAlign::Left;
      AddLabel(row->transform(), "<sprite=0><color=#69D646>" + std::to_string(1000 * i) + "</color>", 32.f)->align =
          TextAlign::Right;
      ui.widgets += 3;
    }
  }
  return ui;
}

void BM_UiLayoutAndDrawList(benchmark::State& state) {
  Ui ui = BuildUi(state.range(0) != 0);
  UiDrawList list;
  // One untimed pass, so that work done only the first time stays out of the measurement.
  Canvas::LayoutAll();
  Canvas::BuildDrawList(list);
  for (auto _ : state) {
    Canvas::LayoutAll();
    Canvas::BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["widgets"] = ui.widgets;
  state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
}
// Argument 0 measures the overlay alone, argument 1 the overlay with the popup open.
BENCHMARK(BM_UiLayoutAndDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The money counter changes every frame (the HUD repaints it on each money change).
void BM_UiMoneyCounterChanging(benchmark::State& state) {
  Ui ui = BuildUi(true);
  UiDrawList list;
  int money = 1000;
  for (auto _ : state) {
    // The text differs in each iteration, so a layout kept from the previous frame cannot serve
    // for this label. The other labels stay as they were, which shows what one change costs in a
    // full scene.
    ui.money->SetText("<sprite=0>" + std::to_string(money++));
    Canvas::LayoutAll();
    Canvas::BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["widgets"] = ui.widgets;
}
BENCHMARK(BM_UiMoneyCounterChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cretacea

BENCHMARK_MAIN();
