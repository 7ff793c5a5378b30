// The engine tables as a run on a new project starts: the four calculation-input files a new
// project writes, read by the engine's own readers. The in-process fixtures of the stages start
// from here, so a factor the engine reads holds a new project's value, not 0.
#pragma once

namespace qlv_test {

// Resets the engine tables and loads a new project's input into them, as the run reads it.
void load_new_project();

// Every load case off (a new project computes L.W.L. normal and seismic): for the fixtures whose
// tests switch on the cases they compute.
void switch_off_load_cases();

} // namespace qlv_test
