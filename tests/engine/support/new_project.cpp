#include "tests/engine/support/new_project.h"

#include <memory>

#include "engine/core/tables.h"
#include "engine/input/engine_reset.h"
#include "engine/input/read_blk.h"
#include "engine/input/read_dap.h"
#include "engine/input/read_jkn.h"
#include "engine/input/read_knt.h"
#include "tests/engine/support/cal_fixtures.h"
#include "tests/support/jkn_fixture.h"
#include "tests/support/program_folder.h"

namespace qlv_test {
namespace {

// The readers' steps of the run, in its order.
void read_as_the_run_does() {
  TempDir dir;
  JknFixture().write(dir.path());
  BlkFixture().write(dir.path());
  KntFixture().write(dir.path());
  DapFixture().write(dir.path());
  ScopedCwd cwd(dir.path());
  eng::clear_shb_tables();
  eng::read_jkn();
  eng::read_blk();
  eng::read_knt();
  if (eng::g.doatsu_input != 0)
    eng::read_dap();
}

} // namespace

void load_new_project() {
  // The files never change within a test program: read them once and copy the tables after.
  static const std::unique_ptr<const eng::EngineData> loaded = [] {
    eng::reset_engine_data();
    read_as_the_run_does();
    return std::make_unique<const eng::EngineData>(eng::g);
  }();
  // The reset also forgets the lines the readers noted: what a test builds in code has none.
  eng::reset_engine_data();
  eng::g = *loaded;
}

void switch_off_load_cases() {
  for (int& sw : eng::g.case_sw)
    sw = 0;
}

} // namespace qlv_test
