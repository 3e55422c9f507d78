// Shows the collected figures of one park section: each figure announced for the section ("SpawnEpic"
// and the section's attraction kind) is placed once on a graph of the section no other figure has and
// wanders it with pauses, walking and resting by turns.
#pragma once

#include "core/ConstructionType.h"
#include "core/EpicType.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/routine/Routine.h"

#include <string>
#include <tuple>
#include <vector>

namespace cretacea {

class GameObject;
class Graphway;
class RandomMoveGraphaway;
struct Message;

class PetWayControl : public Component {
 public:
  // The payload of "SpawnEpic" + kind: the section's kind, the figure's bonus kind and the resource
  // path of the figure's model template, whose last part is the model's name ("Prefabs/Epic/GorillaA").
  using SpawnPayload = std::tuple<ConstructionType, EpicType, std::string>;
  // The animator's integer parameter: 1 walking, 0 resting.
  static constexpr const char* Animation = "animation";

  ConstructionType _constructionType = ConstructionType::ROLLER_COASTER;  // scene
  std::vector<Ref<Graphway>> _graphways;  // scene, or every graph among the children
  float delayPernode = 3.f;               // scene: seconds of pause at each node

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void Spawn(const Message& message);
  virtual void SetActionOnMove(RandomMoveGraphaway* randomMoveGraphaway);
  virtual void SetActionOnIdle(RandomMoveGraphaway* randomMoveGraphaway);

  // True when the name was placed before; otherwise records it.
  bool IsPetSpawned(const std::string& name);
  GameObject* SpawnOnGraphway(const std::string& model);
  GameObject* SpawnWithGraphway(const std::string& model, Graphway* graphway);
  GameObject* SpawnAtPos(const std::string& model, const Vec3& position, const Quat& rotation, const Vec3& scale);
  // A uniformly drawn free graph, taken out of the list; nullptr when none is left.
  Graphway* GetRandomWay();
  static void SetAnimWalk(GameObject* figure);

  Transform* petParent() const;
  const std::vector<std::string>& petName() const { return _petName; }
  // The model name of a template path: its last part.
  static std::string ModelName(const std::string& model);

 protected:
  // The model of a "SpawnEpic" message; empty (and a log line) when the payload is not a spawn payload.
  static std::string ModelOf(const Message& message);
  // A section whose `figure` stands at its own spot (at `scale`; not shown, with a log line, without a
  // spot) while every other figure wanders a free graph.
  void SpawnWithStandingFigure(const Message& message, const char* figure, const Transform* spot, float scale);
  static void SetAnimation(GameObject* figure, int value);

 private:
  Ref<GameObject> _petParent;
  std::vector<std::string> _petName;
  std::vector<RoutineHandle> _delays;
};

}  // namespace cretacea
