// The HUD: set-up, counters, buttons, park-event rewards and the makers' test panel.
#include "ui/GamePlayUI.h"

#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/ConstString.h"
#include "core/ConstructionType.h"
#include "core/EconomyManager.h"
#include "core/GameDataManager.h"
#include "core/LoadingAnim.h"
#include "core/Master.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneSingleton.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/BackKey.h"
#include "ui/TicketBuildingUI.h"
#include "ui/dev/DeveloperSetting.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>

namespace cretacea {
namespace {

// Runs the HUD: Start finds the widgets, wires the buttons, paints the counters and then registers
// for bus messages, which drive later repaints and the event rewards. Button taps mostly play a
// click and send a message that asks for a popup. Test-panel actions that change money, gold or
// saved data first pass DeveloperToolsAllowed, and typed amounts are parsed in full before
// anything is added.
SceneSingleton<GamePlayUI> s_instance;

constexpr const char* kClickSound = "ui click";

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAudioSound(kClickSound);
}

void OpenPopup(ConstructionType type) { MessageBus::Current().Send(ConstString::OpenPopupConstruction, type); }

template <typename T>
Ref<T> ComponentOf(GameObject* go) {
  return Ref<T>(go ? go->GetComponent<T>() : nullptr);
}

// Cuts white space at both ends, then a single leading plus, which std::from_chars would reject: "
// +500 " becomes "500". The plus stays in "+-5", "++5" and a lone "+", so the parsers still refuse
// them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // A leading plus is a number too ("+500").
  if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

}  // namespace

GamePlayUI* GamePlayUI::Instance() { return s_instance.Get(); }

void GamePlayUI::Awake() { s_instance.Set(this); }

// The lookups come first because wiring and painting use the Refs they fill; a button not yet
// found would be reported as absent and get no listener.
void GamePlayUI::Start() {
  FindObjects();
  WireButtons();
  Master::WaitAndDo(
      kLoadingSeconds,
      [overlay = _loadingObj] {
        if (GameObject* go = overlay.Get()) go->SetActive(false);
      },
      this);
  // Read before anything calls SetIndexTotalGem, since both the way back and the tap check of the
  // gold button rely on this being its resting place.
  if (Button* gem = _totalGemBtn.Get()) _indexDefaultTotalGem = gem->transform()->GetSiblingIndex();
  PaintMoney();
  PaintGold();
  if (Label* offline = _offlineTimeTxt.Get()) offline->SetText("5H");
  RegisterListeners();
}

void GamePlayUI::Update() { BackKey::Update(); }

void GamePlayUI::FindObjects() {
  World& world = World::Current();
  GameObject* self = gameObject();
  // Searches by name under this object, while the world.Find lookups are not limited to it. A name
  // that is not found gives a null Ref.
  auto childButton = [self](const char* name) { return ComponentOf<Button>(Master::GetChildByName(self, name)); };
  if (GameObject* canvas = world.Find("Canvas")) ignoreClick = Ref<GameObject>(Master::GetChildByName(canvas, "IgnoreClickImg"));
  _totalMoneyTxt = ComponentOf<Label>(world.Find("TotalMoneyTxt"));
  _totalGoldTxt = ComponentOf<Label>(world.Find("TotalGemTxt"));
  _offlineTimeTxt = ComponentOf<Label>(world.Find("OfflineTimeTxt"));
  GameObject* moneyBtn = world.Find("TotalMoneyBtn");
  _totalMoneyBtn = ComponentOf<Button>(moneyBtn);
  _totalMoneyBtnRtf = ComponentOf<RectTransform>(moneyBtn);
  _epicBtn = childButton("EpicBtn");
  _openIslandBtn = childButton("OpenIslandBtn");
  _openQuestBtn = childButton("QuestBtn");
  _marketingBtn = childButton("MarketingBtn");
  GameObject* gemBtn = world.Find("TotalGemBtn");
  _totalGemBtn = ComponentOf<Button>(gemBtn);
  _totalGemRtf = ComponentOf<RectTransform>(gemBtn);
  _openBuildManagerBtn = childButton("BuildNewGameBtn");
  _notificationFreeCheckInBtn = Ref<GameObject>(Master::GetChildByName(self, "NotificationFreeCheckinBtn"));
  _settingGameBtn = childButton("SettingBtn");
  _constructionManager = ComponentOf<RectTransform>(world.Find("ConstructionManager"));
  _loadingObj = Ref<GameObject>(world.Find("LoadingAnim"));
  // Only the counters are reported here; WireButtons reports the buttons it cannot find.
  if (!_totalMoneyTxt) Log::Error("GamePlayUI: no money counter \"TotalMoneyTxt\" in the scene");
  if (!_totalGoldTxt) Log::Error("GamePlayUI: no gold counter \"TotalGemTxt\" in the scene");
}

void GamePlayUI::WireButtons() {
  // A missing button costs only its own action: it is logged and the rest are still wired.
  auto wire = [](const Ref<Button>& button, const char* name, std::function<void()> onClick) {
    if (Button* b = button.Get()) {
      b->AddListener(std::move(onClick));
    } else {
      Log::Warning("GamePlayUI: no button \"{}\"; its popup cannot be opened from the HUD", name);
    }
  };
  // The buttons that open a popup of their own: the click sound, then the popup.
  auto popup = [&wire](const Ref<Button>& button, const char* name, ConstructionType type) {
    // The type is captured by value because the handler outlives this call; wire is held by
    // reference, which is enough as popup is used only inside this function.
    wire(button, name, [type] {
      PlayClick();
      OpenPopup(type);
    });
  };
  // The short stats toggle: the message goes out before the click sound.
  wire(_totalMoneyBtn, "TotalMoneyBtn", [] {
    MessageBus::Current().Send(ConstString::OpenShortStats);
    PlayClick();
  });
  popup(_epicBtn, "EpicBtn", ConstructionType::EPIC);
  wire(_openIslandBtn, "OpenIslandBtn", [] {
    PlayClick();
    MessageBus::Current().Send(ConstString::OpenIslandManager);
  });
  popup(_marketingBtn, "MarketingBtn", ConstructionType::MARKETING);
  // While a shop or an egg machine has raised the gold button, a tap on it does nothing.
  wire(_totalGemBtn, "TotalGemBtn", [gem = _totalGemBtn, self = Ref<GamePlayUI>(this)] {
    Button* b = gem.Get();
    GamePlayUI* hud = self.Get();
    // With a resting index of 3, a button moved to 7 fails this test, so neither the click nor the
    // shop message goes out.
    if (!b || !hud || b->transform()->GetSiblingIndex() != hud->_indexDefaultTotalGem) return;
    PlayClick();
    OpenPopup(ConstructionType::SHOP);
  });
  popup(_openQuestBtn, "QuestBtn", ConstructionType::QUEST);
  popup(_openBuildManagerBtn, "BuildNewGameBtn", ConstructionType::MANAGERMENT);
  popup(_settingGameBtn, "SettingBtn", ConstructionType::SETTING);
}

void GamePlayUI::RegisterListeners() {
  MessageBus& bus = MessageBus::Current();
  const ObjectId owner = Id();
  bus.AddListener(ConstString::EventTotalMoneyChange, [this](const Message&) { PaintMoney(); }, owner);
  bus.AddListener(ConstString::EventTotalGoldChange, [this](const Message&) { PaintGold(); }, owner);
  bus.AddListener(ConstString::GoFishingEvent, [this](const Message&) { OnGoldReward(); }, owner);
  bus.AddListener(ConstString::GoCatchChickenEvent, [this](const Message&) { OnGoldReward(); }, owner);
  bus.AddListener(ConstString::IncreaseAdditionalMoney, [this](const Message&) { OnAdditionalMoney(); }, owner);
  bus.AddListener(ConstString::CloseAllPopup, [this](const Message&) { HideForTest(); }, owner);
}

// Moves the gold button to the panel's sibling index. Pair it with SetIndexDefaultTotalGem, as
// taps on the button are ignored while its index differs from the resting one.
void GamePlayUI::SetIndexTotalGem() {
  Button* gem = _totalGemBtn.Get();
  RectTransform* panel = _constructionManager.Get();
  if (!gem || !panel) return;
  gem->transform()->SetSiblingIndex(panel->transform()->GetSiblingIndex());
}

void GamePlayUI::SetIndexDefaultTotalGem() {
  if (Button* gem = _totalGemBtn.Get()) gem->transform()->SetSiblingIndex(_indexDefaultTotalGem);
}

void GamePlayUI::PaintMoney() {
  Label* text = _totalMoneyTxt.Get();
  if (!text) return;
  text->SetText(Common::iconMoney + EconomyManager::ConvertToFormatCurrency(GameDataManager::totalMoney()));
  // Sized after SetText, so the width is measured on the new amount and the button grows or
  // shrinks with it.
  if (RectTransform* rect = _totalMoneyBtnRtf.Get())
    rect->SetSizeDelta(Vec2(text->preferredWidth() + kMoneyBtnPadding, kMoneyBtnHeight));
}

void GamePlayUI::PaintGold() {
  if (Label* text = _totalGoldTxt.Get()) text->SetText(std::to_string(GameDataManager::totalGold()));
}

// A draw of 80 gives 1 gold and 81 gives 2, so 20 of the draws from 1 to 100 pay double.
int GamePlayUI::GoldRewardForDraw(int draw) { return draw > 80 ? 2 : 1; }

void GamePlayUI::OnGoldReward() {
  // A generator set in random takes precedence over the default one, which lets the draws be
  // controlled.
  Random& rng = random ? *random : Random::Default();
  const int draw = rng.Range(1, 101);
  GameDataManager::SetTotalGold(AddGoldSaturated(GameDataManager::totalGold(), GoldRewardForDraw(draw)));
}

void GamePlayUI::OnAdditionalMoney() {
  // Adds a third of the income figure for all constructions: a figure of 300 adds 100.
  GameDataManager::SetTotalMoney(GameDataManager::totalMoney() +
                                 EconomyManager::CalculatorIncomeInMinutesAllConstruction() / 3.0);
}

// --- Test panel ---------------------------------------------------------------------------------------

bool GamePlayUI::DeveloperToolsAllowed(const char* action) {
  // The gate for the test actions: each caller returns at once on false, before it parses or
  // changes anything. The refusal is logged with the action's name and the variable that turns the
  // tools on.
  if (DeveloperSetting::Enabled()) return true;
  Log::Warning("GamePlayUI: {} is a developer tool; it is off (set {}=1 to use it)", action,
               DeveloperSetting::kEnvironmentVariable);
  return false;
}

void GamePlayUI::ShowForTest() {
  if (GameObject* panel = forTest.Get()) panel->SetActive(true);
}

void GamePlayUI::HideForTest() {
  if (GameObject* panel = forTest.Get()) panel->SetActive(false);
}

void GamePlayUI::DummyTotalMoney() {
  // Hands over the raw text; the gate and the parsing sit in DummyMoney, so a direct call to it is
  // checked too.
  if (InputField* field = moneyInput.Get()) DummyMoney(field->text());
}

void GamePlayUI::DummyTotalGold() {
  if (InputField* field = goldInput.Get()) DummyCoin(field->text());
}

void GamePlayUI::DummyMoney(const std::string& text) {
  if (!DeveloperToolsAllowed("adding money")) return;
  const std::optional<double> amount = ParseMoney(text);
  // Tests whether there is a value, not whether it is zero: "0" is a valid amount.
  if (!amount) {
    Log::Warning("Test panel: \"{}\" is not an amount of money; nothing was added", text);
    return;
  }
  const double total = GameDataManager::totalMoney() + *amount;
  // Two finite amounts can still add up to infinity, such as 1e308 and 1e308, so the sum is tested
  // before it is stored.
  if (!std::isfinite(total)) {
    Log::Warning("Test panel: adding {} would leave the money without a value; nothing was added", text);
    return;
  }
  GameDataManager::SetTotalMoney(total);
}

void GamePlayUI::DummyCoin(const std::string& text) {
  if (!DeveloperToolsAllowed("adding gold")) return;
  const std::optional<int> amount = ParseGold(text);
  if (!amount) {
    Log::Warning("Test panel: \"{}\" is not a whole amount of gold; nothing was added", text);
    return;
  }
  // A negative entry is accepted and lowers the total: 200 gold and "-50" leave 150.
  GameDataManager::SetTotalGold(AddGoldSaturated(GameDataManager::totalGold(), *amount));
}

void GamePlayUI::EnableMaxMoney() {
  if (!DeveloperToolsAllowed("unlimited money")) return;
  Common::IsInfinityMoney = true;
  // Setting the flag goes through no change of the total, so the counter is repainted directly.
  PaintMoney();
}

void GamePlayUI::ClearAllData() {
  if (!DeveloperToolsAllowed("erasing all progress")) return;
  // The data is erased before the park scene is loaded again, so that the new scene does not start
  // from the old progress.
  GameDataManager::DeleteAllData();
  SceneManager::Current().LoadSceneAsync(LoadingAnim::kParkScene);
}

std::optional<double> GamePlayUI::ParseMoney(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12abc" stops at the "a" and is refused, while "1e3"
  // gives 1000. from_chars also reads "inf" and "nan", which the last test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> GamePlayUI::ParseGold(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Whole numbers only: "12.5" stops at the point, and "3000000000" is reported as out of range
  // for an int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int GamePlayUI::AddGoldSaturated(int gold, long long add) {
  // Added in the wider type so that the sum can be compared with the int limits before narrowing:
  // 2147483647 plus 2 stays at 2147483647 instead of overflowing. The callers here pass amounts
  // that fit an int.
  const long long sum = static_cast<long long>(gold) + add;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

}  // namespace cretacea
