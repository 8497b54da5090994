// The engine programs the player added by choosing their files (ADD ENGINE), kept in the settings
// beside the ones found by name.
//
// Contract:
// - AddedEnginePaths gives the list kept in the settings ("addedEngines"), in the order added,
//   each path once; KeepAddedEngine appends a path not yet in it, ForgetAddedEngine removes one.
//   Each call reads or writes the settings at once (user-interface thread).
// - EngineCandidatesWithAdded: EngineCandidates() followed by each added path not among them;
//   these are probed at the start like the found ones (engine_list.h, cached by path and
//   modification time).
#pragma once

#include <string>
#include <vector>

std::vector<std::string> AddedEnginePaths();
void KeepAddedEngine(const std::string& path);
void ForgetAddedEngine(const std::string& path);
bool IsAddedEngine(const std::string& path);
std::vector<std::string> EngineCandidatesWithAdded();
