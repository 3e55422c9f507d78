// The link log.
#include "ui/Test.h"

#include "platform/log/Log.h"

namespace cretacea {

void Test::OnHrefClicked(const std::string& href) { Log::Info("Href clicked: {}", href); }

}  // namespace cretacea
