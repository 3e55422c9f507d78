// Interface tweens: a canvas group's or a graphic's alpha, an image's fill amount and a rectangle's
// anchored position. Each tween's target is the component it drives, so it dies with it (and
// TweenManager::KillTarget(component->Id()) stops it).
#pragma once

#include "platform/math/Math.h"
#include "platform/tween/TweenManager.h"

namespace cretacea {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTweens {

TweenHandle Fade(CanvasGroup* group, float endAlpha, float duration);
TweenHandle Fade(Graphic* graphic, float endAlpha, float duration);
TweenHandle FillAmount(Image* image, float endFill, float duration);
TweenHandle AnchorPos(RectTransform* rect, Vec2 end, float duration);
TweenHandle AnchorPosX(RectTransform* rect, float endX, float duration);
TweenHandle AnchorPosY(RectTransform* rect, float endY, float duration);

}  // namespace UiTweens
}  // namespace cretacea
