// Object and component lifecycle: order, deferred destroy, handles, activation, lookups.
#include "EngineTestBase.h"

#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"

namespace cretacea::test {
namespace {

// Records each lifecycle call in a shared journal, which the tests compare with the exact order
// they expect. A test builds objects through CreateObject, steps the host frame by frame and
// clears the journal between phases, so that each comparison covers one phase. Awake and OnEnable
// come as soon as a component is added to an active object, unless a scene build is open; Start,
// Update and LateUpdate need a step, and destruction is finished at the end of one. Further tests
// cover lookups, scene loading, transform parenting and the rotation conventions.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag, int order = 0) : tag_(std::move(tag)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { Journal().push_back(tag_ + ".Awake"); }
  void OnEnable() override { Journal().push_back(tag_ + ".OnEnable"); }
  void Start() override { Journal().push_back(tag_ + ".Start"); }
  void Update() override {
    ++updates;
    Journal().push_back(tag_ + ".Update");
  }
  void LateUpdate() override { Journal().push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { Journal().push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(tag_ + ".OnDestroy"); }
  int updates = 0;

 private:
  std::string tag_;
  int order_;
};

class ObjectLifecycleTest : public EngineTest {
 protected:
  // The journal lives outside the fixture, so entries left by an earlier test have to be cleared
  // here.
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
};

TEST_F(ObjectLifecycleTest, SceneBuildRunsCreateStepsByExecutionOrderThenSceneOrder) {
  World& w = World::Current();
  // Between BeginBuild and EndBuild components are added without their create steps, which lets
  // the execution order be applied across the finished scene.
  w.BeginBuild();
  CreateObject("A")->AddComponent<Recorder>("a", 0);
  // Created second but with order -100, so it comes ahead of the two at 0, which keep their order
  // of creation.
  CreateObject("B")->AddComponent<Recorder>("b", -100);
  CreateObject("C")->AddComponent<Recorder>("c", 0);
  EXPECT_TRUE(Journal().empty()) << "no create step before the whole scene exists";
  w.EndBuild();
  // Awake and OnEnable run as a pair for each component before the next one begins, unlike the
  // frame phases below, which finish one phase for the three of them before the next.
  std::vector<std::string> expected = {"b.Awake", "b.OnEnable", "a.Awake", "a.OnEnable", "c.Awake", "c.OnEnable"};
  EXPECT_EQ(Journal(), expected);
  Journal().clear();
  host.Step();
  expected = {"b.Start",  "a.Start",      "c.Start",      "b.Update",
              "a.Update", "c.Update",     "b.LateUpdate", "a.LateUpdate", "c.LateUpdate"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(ObjectLifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
  GameObject* parent = CreateObject("Parent");
  GameObject* child = CreateObject("Child", parent->transform());
  auto* rec = child->AddComponent<Recorder>("c");
  Ref<GameObject> parentRef(parent);
  Ref<Recorder> recRef(rec);
  host.Step();
  Journal().clear();
  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
  EXPECT_TRUE(parent->destroyMarked());
  EXPECT_TRUE(child->destroyMarked()) << "children are marked too";
  // This step finishes the destruction. From here the raw pointers dangle, and only the Ref
  // handles may be tested.
  host.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recRef);
  std::vector<std::string> expected = {"c.OnDisable", "c.OnDestroy"};
  EXPECT_EQ(Journal(), expected) << "a marked object gets no update; disable, then destroy";
  EXPECT_EQ(World::Current().Find("Child"), nullptr);
}

TEST_F(ObjectLifecycleTest, MarkedObjectGetsNoStart) {
  GameObject* go = CreateObject("A");
  go->AddComponent<Recorder>("a");
  Destroy(go);
  host.Step();
  // Awake and OnEnable came from AddComponent, before the mark. The step then adds no Start, but
  // OnDisable and OnDestroy still run so that set-up is paired with clean-up.
  std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(ObjectLifecycleTest, DeactivationStopsUpdatesAndReactivationDoesNotStartAgain) {
  GameObject* parent = CreateObject("P");
  GameObject* child = CreateObject("C", parent->transform());
  auto* rec = child->AddComponent<Recorder>("c");
  host.Step();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays true; it is inactive only through its parent, which is why
  // reactivating the parent is enough to bring it back.
  EXPECT_TRUE(child->activeSelf());
  host.Step(3);
  // The one update comes from the step before the deactivation; the three steps after it add none.
  EXPECT_EQ(rec->updates, 1);
  Journal().clear();
  parent->SetActive(true);
  host.Step();
  std::vector<std::string> expected = {"c.OnEnable", "c.Update", "c.LateUpdate"};
  EXPECT_EQ(Journal(), expected);
}

// Components without update hooks leave the update steps after their first frame; those with a hook of
// their own, or one inherited from a class between, keep updating in order, also when one of each kind
// stands on the same object.
class Quiet : public Component {};
// Has a late hook of its own although its base has none, so being derived from a class without
// hooks must not take it out of the late step.
class QuietWithLateHook : public Quiet {
 public:
  void LateUpdate() override { Journal().push_back("q.LateUpdate"); }
};
// Overrides Update and inherits LateUpdate, so it needs both steps and writes "q.LateUpdate" as
// well.
class LoudAfterQuiet : public QuietWithLateHook {
 public:
  void Update() override { Journal().push_back("l.Update"); }
};

TEST_F(ObjectLifecycleTest, ComponentsWithoutHooksDropOutAndTheOthersKeepUpdating) {
  GameObject* go = CreateObject("G");
  go->AddComponent<Quiet>();
  go->AddComponent<QuietWithLateHook>();
  auto* rec = go->AddComponent<Recorder>("r");
  go->AddComponent<LoudAfterQuiet>();
  // Two frames give the component without hooks time to drop out before the order is checked.
  host.Step(2);
  Journal().clear();
  go->SetActive(false);
  host.Step();
  go->SetActive(true);
  Journal().clear();
  host.Step(2);
  // Components run in the order they were added: the recorder and LoudAfterQuiet update, then the
  // late hooks of QuietWithLateHook, the recorder and LoudAfterQuiet follow. The last entry is the
  // inherited hook.
  std::vector<std::string> frame = {"r.Update", "l.Update", "q.LateUpdate", "r.LateUpdate", "q.LateUpdate"};
  std::vector<std::string> expected = frame;
  expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(Journal(), expected);
  // Two updates before the deactivation and two after the return make four.
  EXPECT_EQ(rec->updates, 4);  // none while inactive
}

TEST_F(ObjectLifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
  GameObject* go = CreateObject("A");
  // Must come before AddComponent; on an active object Awake would run at once and there would be
  // nothing left to defer.
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  std::vector<std::string> expected = {"a.Awake", "a.OnEnable"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(ObjectLifecycleTest, LookupsIncludeInactiveWhereAsked) {
  GameObject* root = CreateObject("Root");
  GameObject* hidden = CreateObject("Hidden", root->transform());
  GameObject* deep = CreateObject("Deep", hidden->transform());
  // Deep itself stays switched on; it counts as inactive because of this parent, and the lookups
  // below have to respect that.
  hidden->SetActive(false);
  deep->AddComponent<Recorder>("d");
  deep->SetTag("Water");
  EXPECT_EQ(World::Current().Find("Deep"), deep) << "by name: inactive included";
  EXPECT_EQ(root->FindChildByName("Deep"), deep);
  EXPECT_EQ(root->FindChildByName("Root"), root) << "the parent itself counts";
  EXPECT_EQ(World::Current().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(World::Current().FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(World::Current().FindWithTag("Water"), nullptr) << "by tag: active only";
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

// An object made in the middle of an update gets Awake and OnEnable immediately, but joins Start,
// Update and LateUpdate with the following frame, even though the current frame's late step is
// still to come.
TEST_F(ObjectLifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void Update() override {
      if (!spawned) {
        spawned = true;
        CreateObject("New")->AddComponent<Recorder>("n");
      }
    }
    bool spawned = false;
  };
  CreateObject("S")->AddComponent<Spawner>();
  host.Step();
  std::vector<std::string> expected = {"n.Awake", "n.OnEnable"};
  EXPECT_EQ(Journal(), expected);
  Journal().clear();
  host.Step();
  expected = {"n.Start", "n.Update", "n.LateUpdate"};
  EXPECT_EQ(Journal(), expected);
}

TEST_F(ObjectLifecycleTest, SceneLoadKeepsKeptObjectsOnly) {
  SceneManager::Register("TestA", [] { CreateObject("FromA")->AddComponent<Recorder>("a"); });
  SceneManager::Register("TestB", [] { CreateObject("FromB"); });
  auto& scenes = SceneManager::Current();
  // Loads before returning, so Kept is created inside TestA and would go with it if it were not
  // marked in the next line.
  scenes.LoadSceneNow("TestA");
  GameObject* kept = CreateObject("Kept");
  World::Current().DontDestroyOnLoad(kept);
  auto op = scenes.LoadSceneAsync("TestB");
  // The first step leaves the old scene in place; the second completes the switch.
  host.Step();
  EXPECT_FALSE(op->isDone) << "an asynchronous load finishes a frame later";
  EXPECT_NE(World::Current().Find("FromA"), nullptr);
  host.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(World::Current().Find("FromA"), nullptr);
  EXPECT_NE(World::Current().Find("FromB"), nullptr);
  EXPECT_NE(World::Current().Find("Kept"), nullptr);
  EXPECT_EQ(scenes.activeScene(), "TestB");
}

TEST_F(ObjectLifecycleTest, TransformParentingKeepsWorldPose) {
  GameObject* a = CreateObject("A");
  GameObject* b = CreateObject("B");
  a->transform()->SetPosition({1, 2, 3});
  a->transform()->SetEulerAngles({0, 90, 0});
  a->transform()->SetLocalScale(Vec3(2.f));
  b->transform()->SetPosition({5, 0, 0});
  // SetParent must recompute the local pose from the parent's position, turn and scale so that the
  // child stays at (5, 0, 0) in the world.
  b->transform()->SetParent(a->transform());
  EXPECT_NEAR(Math::Distance(b->transform()->position(), {5, 0, 0}), 0.f, 1e-4f);
  // Turning the parent carries the child round it (Y up, +90 about Y takes +Z to +X).
  EXPECT_NEAR(Math::Distance(a->transform()->TransformPoint({0, 0, 1}), {3, 2, 3}), 0.f, 1e-4f);
}

TEST(MathConvention, EulerRoundTripAndAxes) {
  struct Case {
    Vec3 euler;
  } cases[] = {{{0, 0, 0}}, {{30, 45, 60}}, {{10, 350, 5}}, {{300, 20, 170}}, {{0, 270, 0}}};
  for (const Case& c : cases) {
    Quat q = Math::Euler(c.euler);
    // Rotations are compared, not angles, because different angles can describe the same turn: 350
    // degrees and -10 are equal.
    Quat back = Math::Euler(Math::ToEuler(q));
    EXPECT_LT(Math::Angle(q, back), 0.01f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
  EXPECT_NEAR(Math::Distance(Math::Euler(0, 90, 0) * Math::Forward(), Math::Right()), 0.f, 1e-5f);
  // A positive turn about X tips forward downwards.
  EXPECT_NEAR(Math::Distance(Math::Euler(90, 0, 0) * Math::Forward(), -Math::Up()), 0.f, 1e-5f);
  Quat look = Math::LookRotation({1, 0, 0});
  EXPECT_NEAR(Math::Distance(look * Math::Forward(), {1, 0, 0}), 0.f, 1e-5f);
  // The step of 5 is longer than the distance of 1, so the result must stop on the target instead
  // of passing it.
  EXPECT_EQ(Math::MoveTowards(Vec3(0.f), Vec3(1, 0, 0), 5.f), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace cretacea::test
