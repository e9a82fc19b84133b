#pragma once

// Makes every sprite button record itself in the game state before it sends its message:
// into ButtonTag when it has a message name, and into gm always.
void InstallButtonPressRecord();
