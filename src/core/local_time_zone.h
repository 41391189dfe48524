#pragma once

namespace hw {

// Reads the machine's time zone once for the life of the process. Without TZ in the
// environment, the C library looks at /etc/localtime's file again on every local-time
// conversion, which made reading a stored local date-time cost more than the rest of its
// document. TZ set by the person running the program is kept as it is. A change of the
// machine's zone while the program runs takes effect at its next start.
//
// Call it first thing in main, before any thread starts: it changes the environment.
void settleLocalTimeZone();

} // namespace hw
