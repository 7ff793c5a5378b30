// The engine's window, loaded at run time: QLVCAL links no display library, so a run without a
// display starts as fast as the process itself. The Qt progress window and message boxes live in
// the module beside the program and are loaded only when a window can be shown.
#pragma once

#include <filesystem>

#include "engine/core/engine_run.h"

namespace eng_app {

// File name of the module in the program folder and the name of its one entry.
inline constexpr const char* kWindowModuleName = "libqlvcal_window.so";
inline constexpr const char* kWindowModuleEntry = "qlvcal_window_open";
// The entry: makes the application object and shows the progress window; the returned UI lives
// until the process ends. Its argument tells whether the program that started the engine has
// gone (eng::starter_gone), which an open message box watches.
using WindowModuleEntry = eng::EngineUi* (*)(bool (*starter_gone)());

// The folder of the running program (the program folder), not the current folder.
std::filesystem::path program_folder();

// Loads the module from folder by its full path and opens the window. nullptr (with a note on
// standard error) when the module is missing or cannot be loaded: the console UI stays.
eng::EngineUi* open_window_module(const std::filesystem::path& folder);

} // namespace eng_app
