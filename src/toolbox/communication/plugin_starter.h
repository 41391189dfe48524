// Starts another plugin's program from its executor text
// ("android package;android component;windows executable").
#pragma once

#include "wire/plugin_information.h"

namespace tolvex::PluginStarter {

// Throws a CommunicationException for a malformed executor text or an unsupported platform.
void startPlugin(const PluginInformation &information, bool inBackground);

} // namespace tolvex::PluginStarter
