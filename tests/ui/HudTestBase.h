// The HUD on its own: a fresh engine with the data store of a small park, audio, the scene helper and
// the HUD built as the park builds it, on the 1080 x 1920 portrait screen; a log of the popup messages
// with the click sounds heard before each, and button taps by object name.
#pragma once

#include "core/CoreTestBase.h"

#include "core/AudioManager.h"
#include "core/ConstString.h"
#include "core/Master.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/bus/MessageBus.h"
#include "platform/camera/Screen.h"
#include "platform/localization/Localization.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BackupHud.h"
#include "ui/GamePlayUI.h"
#include "ui/dev/DeveloperSetting.h"

#include <string>
#include <vector>

namespace cretacea::test {

class HudTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Screen::SetSize(1080, 1920);
    Localization::Load();
    AudioToolkit::Current().RegisterClip({"ui click", 0.2f, "", false, ""});
  }
  void TearDown() override {
    AudioToolkit::Current().ClearClips();
    Localization::Reset();
    CoreTest::TearDown();
  }

  // The park's services the HUD talks to, then the HUD; its start steps run.
  GamePlayUI* MakeHud(bool developer = false) {
    DeveloperSetting::SetOverride(developer);
    FinishedTutorial();
    MakeStore();
    {
      BuildScope build;
      MakeEconomy();
      CreateObject("AudioManager")->AddComponent<AudioManager>();
      CreateObject("Master")->AddComponent<Master>();
      hudObject = BuildBackupHud();
    }
    host.Step();
    RecordMessages();
    return GamePlayUI::Instance();
  }

  // Every message a HUD button may send, each with the number of click sounds played before it.
  struct Heard {
    std::string name;
    std::string type;  // the popup's type for "OpenPopupConstruction_", else ""
    int clicksBefore = 0;
  };
  void RecordMessages() {
    for (const std::string& name : {ConstString::OpenPopupConstruction, ConstString::OpenShortStats,
                                    ConstString::OpenIslandManager}) {
      MessageBus::Current().AddListener(name, [this, name](const Message& m) {
        const auto type = m.Get<ConstructionType>();
        heard.push_back({name, type ? ToString(*type) : "", Clicks()});
      });
    }
  }
  static int Clicks() { return AudioToolkit::Current().PlayCount("ui click"); }

  static GameObject* Find(const char* name) { return World::Current().Find(name); }
  // A tap as the HUD's button listeners see it.
  static void Click(const char* name) {
    GameObject* go = Find(name);
    ASSERT_NE(go, nullptr) << name;
    ASSERT_NE(go->GetComponent<Button>(), nullptr) << name;
    go->GetComponent<Button>()->Click();
  }
  static Label* LabelOf(const char* name) {
    GameObject* go = Find(name);
    return go ? go->GetComponent<Label>() : nullptr;
  }

  GameObject* hudObject = nullptr;
  std::vector<Heard> heard;
};

}  // namespace cretacea::test
