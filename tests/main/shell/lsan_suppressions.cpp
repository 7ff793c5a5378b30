// Fontconfig keeps caches of the fonts Qt looks up for the window texts until the process ends;
// the leak checker of the sanitizer build would call them leaks of this program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
