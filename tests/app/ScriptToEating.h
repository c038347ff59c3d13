#pragma once
// The shortest way from a fresh start to the eating screen, for scripts that go on from there.
inline constexpr const char* kScriptToEating = R"(frames 5
tap Agree
wait 1.5
tap Play
wait 1
tap PattyGrid/Patty1
wait 0.5
tap Bun
wait 1
tap BunGrid/0.0
wait 1.5
tap BurgurMakingPanel/Next
wait 0.5
tap AddOnPanel/Next
wait 3.5
tap NotNow
wait 0.5
expect-top BurgurEatingPanel
)";
