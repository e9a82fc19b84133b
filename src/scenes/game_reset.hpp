#pragma once

// THE ONE RESET POINT of the game's process-wide state.
//
// Everything the game keeps for the whole process goes back to what a new process starts with:
// the game state (GameManager), the progress record (GameSaveData::Instance), the save path
// and what the save file's keeper remembers (GameDataHelper::filePath and gameLoadData, and a
// save waiting for a frame's end), the
// scripts' class-level counters and once-flags (CashierCounter, CallAgainAll,
// OnDen::IsSoundCreated, ...), the settings read from the settings file, the engine layer's
// once-per-process checks (leftover temporary files cleared, names already reported as unknown).
// The engine's current pointer needs no reset: it always names the newest engine still alive.
//
// The programs call it through StartFreshGame at the first scene load; the tests call it before
// every test (tests/support/test_main.cpp), and a test that plays a restart of the game calls it
// between the two games.
// Kept as they are: the choices made from outside the game before it starts (the data
// folder, the store address, ads on or off, the log switch, the language and the voice's
// switch and loudness).
//
// A new class-level value or once-flag goes back to its start value here, or the tests that run
// one after the other in one process start on what the previous one left.
void ResetGameState();
