#pragma once

// The application-wide hint delay: milliseconds between the pointer coming to
// rest over a control and its tool tip showing (Qt's tool-tip wake-up delay).
// User-interface thread only.
int ApplicationHintDelay();

// Changes the delay for every window of the application (negative values count as 0).
void SetApplicationHintDelay(int milliseconds);
