// Shared fixture for widget tests: a fresh engine on a 1080 x 1920 screen, a pointer router, one screen
// canvas, and a helper that makes a widget object with its rectangle.
#pragma once

#include "EngineTestBase.h"

#include "platform/camera/Screen.h"
#include "platform/input/InputInjector.h"
#include "platform/input/PointerRouter.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

#include <string>

namespace cretacea::test {

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1080, 1920);
    router = CreateObject("EventSystem")->AddComponent<PointerRouter>();
    canvas = MakeCanvas("Canvas", 0);
  }
  Canvas* MakeCanvas(const std::string& name, int order) {
    GameObject* go = CreateObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // A widget: anchors collapsed at `anchor`, pivot in the middle, at `pos` with `size` (canvas units).
  RectTransform* Rect(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, Vec2 anchor = Vec2(0.5f)) {
    GameObject* go = CreateObject(name, parent ? parent : canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->Set(anchor, anchor, Vec2(0.5f), pos, size);
    return rt;
  }
  template <typename T>
  T* Widget(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    return Rect(name, parent, pos, size)->gameObject()->template AddComponent<T>();
  }
  void Tap(Vec2 p) {
    InputInjector::TapAt(p);
    host.Step(2);
  }
  UiDrawList DrawList() {
    Canvas::LayoutAll();
    UiDrawList list;
    Canvas::BuildDrawList(list);
    return list;
  }
  PointerRouter* router = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace cretacea::test
