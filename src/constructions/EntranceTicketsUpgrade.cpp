// The entrance popup's booth messages.
#include "constructions/EntranceTicketsUpgrade.h"

#include "constructions/TicketEntrance.h"
#include "core/ConstString.h"
#include "platform/bus/MessageBus.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"

#include <charconv>
#include <string>

namespace cretacea {
namespace {

// A booth row's number as text; a text that is no whole number counts as 0.
int ParseIndex(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

// Seconds per visitor as the popup writes them ("." as the decimal point); anything else counts as 0.
float ParseSeconds(const std::string& text) {
  float value = 0.f;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0.f;
  return value;
}

}  // namespace

void EntranceTicketsUpgrade::Start() {
  _ticketEntrance = Ref<TicketEntrance>(gameObject()->GetComponent<TicketEntrance>());
  MessageBus& bus = MessageBus::Current();
  bus.AddListener(
      ConstString::UpgradeEntrance, [this](const Message& m) { CallbackUpgradeEntrance(m); }, Id());
  bus.AddListener(
      kBuildNewTicket, [this](const Message& m) { CallbackBuildNewTicket(m); }, Id());
}

void EntranceTicketsUpgrade::CallbackUpgradeEntrance(const Message& message) {
  auto map = message.GetMap();
  if (!map) {
    Log::Error("\"{}\" came without its booth and duration; ignored", ConstString::UpgradeEntrance);
    return;
  }
  auto text = [&](const std::string& key) {
    auto it = map->find(key);
    return it == map->end() ? std::string() : it->second;
  };
  TicketEntrance* entrance = _ticketEntrance.Get();
  if (!entrance) return;
  entrance->ChangeTimeTicketLine(ParseIndex(text(indexBuilding)), ParseSeconds(text(duration)));
}

void EntranceTicketsUpgrade::CallbackBuildNewTicket(const Message&) {
  if (TicketEntrance* entrance = _ticketEntrance.Get()) entrance->BuildNewTicketLine();
}

}  // namespace cretacea
