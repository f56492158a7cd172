#pragma once
// Limits that only catch a hang: a wait that never ends fails its test instead of stalling the
// run until CTest's own limit. None is a time a test must beat. Each is at least ten times the
// slowest that the waits it bounds took in the sanitizer build beside eight busy processes; the
// figures are in the README ("Time in the tests").

// A wait for a step the program or a scripted peer takes, a deal and a turn on the real clock
// among them: a deferred call or a timer, a line over loopback, a caller seated, a program's start,
// a window manager's answer.
inline constexpr int kHangMs = 70000;
// A test against scripted peers from its start to its end: every wait of the program ends then.
inline constexpr int kPeerTestHangMs = 120000;
// A run of Internet games between real programs of ours.
inline constexpr int kGameHangMs = 150000;
// The window probe's run of the program under a window manager.
inline constexpr int kProbeHangMs = 300000;
