#include "engine/app/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <system_error>

namespace eng_app {

std::filesystem::path program_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path())
    return exe.parent_path();
  // The program folder is the current folder of every run.
  return std::filesystem::current_path(ec);
}

eng::EngineUi* open_window_module(const std::filesystem::path& folder) {
  // A full path, so that dlopen never searches the library path for a module of that name.
  const std::filesystem::path path = std::filesystem::absolute(folder / kWindowModuleName);
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    std::fprintf(stderr, "window module not loaded: %s\n", why ? why : path.c_str());
    return nullptr;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
  if (entry == nullptr) {
    std::fprintf(stderr, "window module %s has no entry %s\n", path.c_str(), kWindowModuleEntry);
    dlclose(module);
    return nullptr;
  }
  // The module stays loaded until the process ends: the window and its UI live in it.
  return entry(eng::starter_gone);
}

} // namespace eng_app
