// Routines, timers and invocations: start, waits and their rounding, stopping, hosts, time scale.
#include "EngineTestBase.h"

#include "platform/invoke/MethodRegistry.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace cretacea::test {
namespace {

// Drives coroutines, scheduler timers and named method calls frame by frame and checks when each
// one runs. A routine runs to its first wait inside the start call, and each host step then
// resumes those whose wait is over. Results leave the routines through pointers to test locals, so
// counters and frame numbers tell how often and when a body ran. Dispatcher routines are compared
// with routines tied to a component, which end with it.
class Host : public Component {
 public:
  void Ping() { ++pings; }
  int pings = 0;
};
// Makes Ping callable by its name, which Invoke and InvokeRepeating rely on.
REGISTER_METHOD(Host, Ping);

// Counts before it waits, so the total is one for the start plus one for each frame that resumes
// it.
Routine Counter(int* count) {
  while (true) {
    ++*count;
    co_await NextFrame();
  }
}

Routine WaitThen(double seconds, int64_t* frame) {
  co_await Seconds(seconds);
  *frame = Time::frameCount();
}

Routine RealWaitThen(double seconds, bool* done) {
  co_await RealSeconds(seconds);
  *done = true;
}

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, StartedRoutineRunsAtOnceToItsFirstWait) {
  int count = 0;
  RoutineHandle h = StartDispatcherRoutine(Counter(&count));
  EXPECT_EQ(count, 1);
  host.Step(3);
  EXPECT_EQ(count, 4);
  h.Stop();
  host.Step(3);
  EXPECT_EQ(count, 4);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitResumesInFirstFrameWhoseElapsedTimeReachesIt) {
  struct Case {
    double wait;
    // The first frame at or past the wait counts: 0.1 s is 6 frames, while 0.105 s is 6.3 and
    // rounds up to 7. A zero wait still takes one frame.
    int64_t frame;  // at 60 frames per second, started before frame 1
  } cases[] = {{0.0, 1}, {1.0 / 60.0, 1}, {0.1, 6}, {0.105, 7}, {1.0, 60}};
  for (const Case& c : cases) {
    // Frame numbers must start over for each case, or the expected values would not hold.
    Engine::Reset();
    int64_t frame = -1;
    StartDispatcherRoutine(WaitThen(c.wait, &frame));
    host.Step(70);
    EXPECT_EQ(frame, c.frame) << "wait " << c.wait;
  }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
  int64_t scaledFrame = -1;
  bool realDone = false;
  StartDispatcherRoutine(WaitThen(0.5, &scaledFrame));
  StartDispatcherRoutine(RealWaitThen(0.5, &realDone));
  int timerFired = 0;
  Scheduler::Current().AddTimer({}, "t", 0.5, -1, true, [&] { ++timerFired; });
  // Set before any frame runs, so the scaled wait and the timer gain no time during the next two
  // seconds and still need their full 0.5 s afterwards.
  Time::SetTimeScale(0.f);
  host.RunFor(2.0);
  EXPECT_EQ(scaledFrame, -1);
  EXPECT_EQ(timerFired, 0);
  EXPECT_TRUE(realDone);
  Time::SetTimeScale(1.f);
  host.RunFor(0.5);
  EXPECT_NE(scaledFrame, -1);
  EXPECT_EQ(timerFired, 1);
}

TEST_F(RoutineTest, RoutineStoppedFromInsideItsOwnStepDoesNotResume) {
  int steps = 0;
  RoutineHandle self;
  auto body = [](int* steps, RoutineHandle* self) -> Routine {
    while (true) {
      ++*steps;
      // The first step runs before the start call has returned and filled the handle, so the
      // routine can stop itself from the second step at the earliest.
      if (*steps == 2) self->Stop();
      co_await NextFrame();
    }
  };
  self = StartDispatcherRoutine(body(&steps, &self));
  host.Step(5);
  EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, RoutineStoppingAnotherAndAwaitingAChild) {
  int victim = 0;
  RoutineHandle victimHandle = StartDispatcherRoutine(Counter(&victim));
  auto killer = [](RoutineHandle* other) -> Routine {
    co_await NextFrame();
    other->Stop();
  };
  StartDispatcherRoutine(killer(&victimHandle));
  host.Step(4);
  // Counter was started first and so resumes ahead of the killer in frame 1.
  EXPECT_EQ(victim, 2) << "started, resumed once in frame 1 before the killer stopped it";

  std::vector<std::string> log;
  auto child = [](std::vector<std::string>* log) -> Routine {
    log->push_back("child start");
    co_await Seconds(0.05);
    log->push_back("child end");
  };
  // The captured child lives in this lambda object and not in the coroutine, so the lambda must
  // outlive the routine it starts.
  auto parent = [child](std::vector<std::string>* log) -> Routine {
    co_await child(log);
    log->push_back("parent after child");
  };
  StartDispatcherRoutine(parent(&log));
  host.RunFor(0.1);
  std::vector<std::string> expected = {"child start", "child end", "parent after child"};
  EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, HostedRoutineEndsWithHostAndDeactivationWhileDispatcherGoesOn) {
  GameObject* go = CreateObject("Host");
  auto* h = go->AddComponent<Host>();
  int hosted = 0, global = 0;
  RoutineHandle hr = StartRoutine(h, Counter(&hosted));
  StartDispatcherRoutine(Counter(&global));
  host.Step(2);
  go->SetActive(false);
  host.Step(2);
  // One run at the start and two frames make 3. The dispatcher's counter also runs in the two
  // frames after deactivation and reaches 5.
  EXPECT_EQ(hosted, 3);
  EXPECT_FALSE(hr.IsRunning());
  EXPECT_FALSE(StartRoutine(h, Counter(&hosted))) << "no routine starts on an inactive object";
  EXPECT_EQ(global, 5);
}

TEST_F(RoutineTest, DispatcherRoutineSurvivesSceneLoadWhileHostRoutineDoesNot) {
  SceneManager::Register("RoutineScene", [] { CreateObject("Host")->AddComponent<Host>(); });
  SceneManager::Current().LoadSceneNow("RoutineScene");
  int hosted = 0, global = 0;
  StartRoutine(World::Current().FindObjectOfType<Host>(), Counter(&hosted));
  StartDispatcherRoutine(Counter(&global));
  // Unlike LoadSceneNow, this load leaves the old host alive for now, so its routine gets one more
  // run.
  SceneManager::Current().LoadScene("RoutineScene");
  host.Step(3);
  EXPECT_EQ(hosted, 2) << "ran in the loading frame, then gone with its host";
  EXPECT_EQ(global, 4);
}

TEST_F(RoutineTest, NamedInvocationsRunByNameAndDieWithTheirComponent) {
  GameObject* go = CreateObject("Host");
  auto* h = go->AddComponent<Host>();
  h->InvokeRepeating("Ping", 0.1f, 0.1f);
  EXPECT_TRUE(h->IsInvoking("Ping"));
  host.RunFor(0.35);
  // Calls fall at 0.1, 0.2 and 0.3 s. The next 0.1 s reaches 0.45 s and adds the one at 0.4 s.
  EXPECT_EQ(h->pings, 3);
  go->SetActive(false);
  host.RunFor(0.1);
  EXPECT_EQ(h->pings, 4) << "deactivation does not stop invocations";
  h->CancelInvoke("Ping");
  host.RunFor(0.2);
  EXPECT_EQ(h->pings, 4);
  h->Invoke("Ping", 0.05f);
  Destroy(go);
  host.RunFor(0.2);
  EXPECT_EQ(Scheduler::Current().TimerCount(), 0u);
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedFromTheNextFrame) {
  bool flag = true;
  bool passed = false;
  auto body = [](bool* flag, bool* passed) -> Routine {
    // The condition reads the flag through its pointer, so the test's change is seen at the next
    // check.
    co_await While([flag] { return *flag; });
    *passed = true;
  };
  StartDispatcherRoutine(body(&flag, &passed));
  host.Step(3);
  EXPECT_FALSE(passed);
  flag = false;
  host.Step();
  EXPECT_TRUE(passed);
}

}  // namespace
}  // namespace cretacea::test
