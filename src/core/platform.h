#pragma once

#include <QString>

namespace hw {

// Which column of the platform tables this process follows. Windows, Linux and macOS
// behave as the desktop; Android and iOS as the phone. HOOKWARDEN_PLATFORM=desktop|phone
// overrides the detection so phone-only behaviour can run on a workstation.
enum class PlatformProfile { Desktop, Phone };

PlatformProfile detectPlatformProfile();
QString platformProfileName(PlatformProfile profile);

} // namespace hw
