#pragma once

#include <functional>

// Sounds the platform's default beep: the sound of a refused key or of an
// action that is not allowed. Runs on the user-interface thread.
void DefaultBeep();

// Replaces what DefaultBeep does (a test counts the beeps, a silent run drops
// them); an empty function brings back the platform's beep.
void SetBeepHandler(std::function<void()> handler);
