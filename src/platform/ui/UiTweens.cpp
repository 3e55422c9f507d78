// Interface tweens on Tweens::To, each reaching its component through a checked handle.
#include "platform/ui/UiTweens.h"

#include "platform/object/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace cretacea::UiTweens {
namespace {

// A float of a component through a getter and a setter that read nothing once it is gone.
template <typename T, typename Get, typename Set>
TweenHandle FloatOf(T* c, Get get, Set set, float end, float duration) {
  // The lambdas below hold copies of this handle instead of the raw pointer, so a step that runs
  // after the component is gone finds null and does nothing.
  Ref<T> ref(c);
  // A null component gets an empty target id, reads as 0 and ignores writes.
  return Tweens::To(
      c ? c->Id() : ObjectId{},
      [ref, get]() -> float {
        T* t = ref.Get();
        return t ? get(*t) : 0.f;
      },
      [ref, set](float v) {
        if (T* t = ref.Get()) set(*t, v);
      },
      end, duration);
}

}  // namespace

TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration) {
  return FloatOf(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; },
                 endAlpha, duration);
}

TweenHandle Fade(Graphic* graphic, float endAlpha, float duration) {
  // The alpha is the w of the colour, and each step writes only that, so a change to the red,
  // green or blue during the fade is kept.
  return FloatOf(graphic, [](Graphic& g) { return g.color.w; }, [](Graphic& g, float v) { g.color.w = v; }, endAlpha,
                 duration);
}

TweenHandle FillAmount(Image* image, float endFill, float duration) {
  // Goes through the accessors instead of a field, so each step takes the same path as any other
  // caller of SetFillAmount.
  return FloatOf(image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); },
                 endFill, duration);
}

TweenHandle AnchorPos(RectTransform* rect, Vec2 end, float duration) {
  Ref<RectTransform> ref(rect);
  // Writes both coordinates at every step, so an AnchorPosX or AnchorPosY running on the same
  // rectangle would be overwritten or overwrite it.
  return Tweens::To(
      rect ? rect->Id() : ObjectId{},
      [ref]() -> Vec2 {
        RectTransform* r = ref.Get();
        return r ? r->anchoredPosition() : Vec2(0.f);
      },
      [ref](Vec2 v) {
        if (RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
      },
      end, duration);
}

TweenHandle AnchorPosX(RectTransform* rect, float endX, float duration) {
  // The setter reads the current y at every step instead of keeping the one from the start, so an
  // AnchorPosY tween can run on the same rectangle at the same time.
  return FloatOf(rect, [](RectTransform& r) { return r.anchoredPosition().x; },
                 [](RectTransform& r, float v) { r.SetAnchoredPosition(Vec2(v, r.anchoredPosition().y)); }, endX,
                 duration);
}

TweenHandle AnchorPosY(RectTransform* rect, float endY, float duration) {
  return FloatOf(rect, [](RectTransform& r) { return r.anchoredPosition().y; },
                 [](RectTransform& r, float v) { r.SetAnchoredPosition(Vec2(r.anchoredPosition().x, v)); }, endY,
                 duration);
}

}  // namespace cretacea::UiTweens
