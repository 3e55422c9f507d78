// The frame rate: chosen from the device memory on a first start and stored, kept from the store after
// that, and chosen again when the stored value is damaged.
#include "SceneServicesTestBase.h"

#include "core/TargetFps.h"
#include "platform/device/Device.h"

namespace cretacea::test {
namespace {

// Checks how the frame rate is picked from the device memory or taken from the stored setting.
// Each test sets the prefs and the memory size first, because StartPark builds the store and then
// adds the component, and the rate is checked straight after it returns, with no frame step.
class TargetFpsTest : public SceneServicesTest {
 protected:
  void StartPark() {
    MakeStore();
    CreateObject("DeviceSetup")->AddComponent<TargetFps>();
  }
};

TEST_F(TargetFpsTest, AFirstStartChoosesByMemoryAndStoresTheChoice) {
  struct Case {
    int memoryMB;
    int fps;
  };
  // The sizes sit on both sides of each limit: 2048 MB still gives 30 and 2049 gives 40, 4096
  // still gives 40 and 4097 gives 60.
  for (const Case& c : {Case{1024, 30}, Case{2048, 30}, Case{2049, 40}, Case{4096, 40}, Case{4097, 60}, Case{12288, 60}}) {
    Engine::Reset();
    // A choice stored by the case before would be kept whatever the new memory size, so it is
    // deleted.
    prefs.DeleteAll();
    FinishedTutorial();
    Device::SetSystemMemoryMB(c.memoryMB);
    LogCapture cap;
    StartPark();
    EXPECT_EQ(Device::targetFrameRate(), c.fps) << c.memoryMB << " MB";
    EXPECT_EQ(prefs.GetString("FpsSetting"), std::to_string(c.fps)) << c.memoryMB << " MB";
    EXPECT_EQ(GameDataManager::fpsSetting(), std::to_string(c.fps));
    EXPECT_EQ(cap.Count(LogLevel::Info, std::to_string(c.memoryMB) + " MB"), 1) << "the memory is logged";
  }
}

TEST_F(TargetFpsTest, LaterStartsKeepTheStoredSettingWhateverTheMemory) {
  FinishedTutorial();
  prefs.SetString("FpsSetting", "60");
  Device::SetSystemMemoryMB(1024);
  StartPark();
  EXPECT_EQ(Device::targetFrameRate(), 60);
  EXPECT_EQ(prefs.GetString("FpsSetting"), "60");
}

TEST_F(TargetFpsTest, ADamagedStoredSettingIsChosenAgain) {
  for (const char* stored : {"fast", "60fps", "-30", "0", " 40"}) {
    Engine::Reset();
    FinishedTutorial();
    prefs.SetString("FpsSetting", stored);
    // 3000 MB lies between 2049 and 4096, so a fresh choice gives 40.
    Device::SetSystemMemoryMB(3000);
    LogCapture cap;
    StartPark();
    EXPECT_EQ(Device::targetFrameRate(), 40) << stored;
    EXPECT_EQ(prefs.GetString("FpsSetting"), "40") << stored;
    EXPECT_EQ(cap.Count(LogLevel::Warning, "FpsSetting"), 1) << stored;
  }
}

}  // namespace
}  // namespace cretacea::test
