/*
 * Turns one packed fuzz input into files in a private folder and runs engine readers over them
 * under controlled conditions. SplitParts yields views, WriteParts stores them by position under
 * fixed names, and RunEngineSteps makes the scratch folder current before it calls the readers.
 * The views point into the packed text, so that text must outlive them. All targets of a process
 * share the one folder, so files stay there from one input to the next unless overwritten or
 * removed.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/engine_run.h"
#include "platform/numtext.h"
#include "platform/text_file.h"

namespace qlv_fuzz {
namespace {

namespace fs = std::filesystem;

// Messages of the engine are not looked at: their number and wording are the readers' tests'.
class SilentUi : public eng::EngineUi {
public:
  void paint_text(int, int, const std::string&) override {}
  // Answers at once so that no step waits for a user: Ok where that is the only button, Cancel for
  // any other set.
  eng::Answer message(const std::string&, const std::string&, eng::Buttons buttons) override {
    return buttons == eng::Buttons::Ok ? eng::Answer::Ok : eng::Answer::Cancel;
  }
};

} // namespace

std::vector<std::string_view> SplitParts(std::string_view packed) {
  std::vector<std::string_view> parts;
  while (!packed.empty()) {
    const size_t end = packed.find(kPartEnd);
    // Without a form feed, end is npos and substr takes the whole rest. "a\fb" gives "a" and "b",
    // "a\f" gives "a" alone, and "\f" gives one empty part.
    parts.push_back(packed.substr(0, end));
    if (end == std::string_view::npos)
      break;
    packed.remove_prefix(end + 1);
  }
  return parts;
}

std::string PackParts(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts)
    out += p + kPartEnd;
  return out;
}

const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    // in memory where there is such a folder: the targets write their files for every input
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string templ = (base / "qlv-fuzz-XXXXXX").string();
    if (!mkdtemp(templ.data()))
      std::abort();
    return fs::path(templ);
  }();
  // Set up after folder is complete, so at exit the handler runs before folder is destroyed and
  // can still use its path.
  static const bool removed_at_exit = [] {
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(folder, ec);
    });
    return true;
  }();
  (void)removed_at_exit;
  return folder;
}

void WriteParts(const fs::path& folder, const std::vector<const char*>& names,
                const std::vector<std::string_view>& parts) {
  for (size_t k = 0; k < names.size(); ++k) {
    const fs::path file = folder / names[k];
    if (k < parts.size()) {
      if (!plat::write_file_bytes(file, parts[k]))
        std::abort();
    } else {
      // An earlier input may have left this file behind; the reader must find it missing, not
      // stale.
      std::error_code ec;
      fs::remove(file, ec);
    }
  }
}

int RunEngineSteps(const std::function<void()>& steps) {
  static SilentUi ui;
  eng::set_engine_ui(&ui);
  eng::set_exit_hook(eng::throw_engine_exit);
  plat::set_nonfinite_hook([](const char*, const char*) { std::abort(); });
  const fs::path old = fs::current_path();
  fs::current_path(ScratchFolder());
  const fs::path flag = ScratchFolder() / "mode.flg";
  std::error_code ec;
  // A flag left by an earlier run would otherwise satisfy the check after the steps.
  fs::remove(flag, ec);
  int code = -1;
  try {
    steps();
  } catch (const eng::EngineExit& e) {
    code = e.exit_code;
  }
  fs::current_path(old);
  plat::set_nonfinite_hook(nullptr);
  eng::set_exit_hook(nullptr);
  eng::set_engine_ui(nullptr);
  // a stop of a reader is always the fatal one
  if (code != -1 && (code != 1 || plat::read_file_bytes(flag) != "-1\r\n"))
    std::abort();
  return code;
}

} // namespace qlv_fuzz
