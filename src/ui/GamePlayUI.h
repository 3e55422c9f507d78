// The park's HUD: the money and gold counters, the buttons that open the popups, the loading overlay over
// the park's first seconds, the gold and money rewards of two park events, the back key, the list of the
// entrance-booth rows that the boosts read, the full-screen click blocker of the Building tab, and the
// makers' test panel (built only with the developer setting).
#pragma once

#include "platform/bus/MessageBus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cretacea {

class Button;
class GameObject;
class InputField;
class Label;
class Random;
class RectTransform;
class TicketBuildingUI;

class GamePlayUI final : public Component {
 public:
  // The last HUD created; empty once it is destroyed.
  static GamePlayUI* Instance();

  // Found by name before the first frame (see Start).
  Ref<Label> _totalMoneyTxt;
  Ref<Label> _totalGoldTxt;
  Ref<Label> _offlineTimeTxt;
  Ref<Button> _totalMoneyBtn;
  Ref<RectTransform> _totalMoneyBtnRtf;
  Ref<Button> _epicBtn;
  Ref<Button> _openIslandBtn;
  Ref<Button> _openQuestBtn;
  Ref<Button> _marketingBtn;
  Ref<Button> _totalGemBtn;
  Ref<RectTransform> _totalGemRtf;
  Ref<Button> _openBuildManagerBtn;
  Ref<GameObject> _notificationFreeCheckInBtn;
  Ref<Button> _settingGameBtn;
  Ref<RectTransform> _constructionManager;
  // Every entrance-booth row made in this scene, in order of creation (the entrance popup adds them).
  std::vector<Ref<TicketBuildingUI>> lstTicketBuildingUI;
  Ref<GameObject> _loadingObj;
  // Full-screen click blocker, shown and hidden by the Building tab.
  Ref<GameObject> ignoreClick;
  int _indexDefaultTotalGem = 0;

  // The test panel and its two amount fields; set by the scene, and only in a developer setup.
  Ref<GameObject> forTest;
  Ref<InputField> moneyInput;
  Ref<InputField> goldInput;

  // Where the gold reward draws from; the game's default generator when null.
  Random* random = nullptr;

  // Seconds until the loading overlay is hidden (game time).
  static constexpr float kLoadingSeconds = 3.f;
  // The money button: this much wider than its text, and this high.
  static constexpr float kMoneyBtnPadding = 36.f;
  static constexpr float kMoneyBtnHeight = 52.f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Raises the gold button to the sibling index of "ConstructionManager" (so it stays visible over the
  // shop or an egg machine), and puts it back.
  void SetIndexTotalGem();
  void SetIndexDefaultTotalGem();

  // Repaints the money counter and fits its button to the text; repaints the gold counter.
  void PaintMoney();
  void PaintGold();

  // Gold granted by the fishing and chicken events for a draw of 1..100: 1, or 2 above 80.
  static int GoldRewardForDraw(int draw);

  // --- Test panel (scene-bound; they do nothing without the developer setting) ----------------------
  void ShowForTest();
  void HideForTest();
  void DummyTotalMoney();
  void DummyTotalGold();
  void DummyMoney(const std::string& text);
  void DummyCoin(const std::string& text);
  void EnableMaxMoney();
  void ClearAllData();

  // A typed amount of money: a finite number, spaces around it allowed; nothing for anything else.
  static std::optional<double> ParseMoney(std::string_view text);
  // A typed amount of gold: a whole number that fits an int; nothing for anything else.
  static std::optional<int> ParseGold(std::string_view text);
  // gold + add, held at the ends of int instead of wrapping.
  static int AddGoldSaturated(int gold, long long add);

 private:
  void FindObjects();
  void WireButtons();
  void RegisterListeners();
  void OnGoldReward();
  void OnAdditionalMoney();
  static bool DeveloperToolsAllowed(const char* action);

  std::vector<ListenerId> listeners_;
};

}  // namespace cretacea
