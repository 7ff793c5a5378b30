#!/usr/bin/env bash
# Regenerates the golden copies of the engine's outputs (tests/e2e/golden/<sample>/) by running
# every sample project through the engine, and the small ones of the check reports' and the
# earth-pressure report's own tests (tests/engine/checks/golden/, tests/engine/actions/golden/),
# of the floating-stability, straight-slip and summary reports (tests/main/floating/golden/,
# tests/main/slip/golden/, tests/main/summary/golden/) and of the trial-wedge calculation
# (tests/wedge_calc/golden/), and the lists of what each older data version's frozen files do not
# keep (tests/main/project/saved_versions/*/differences.txt; the frozen files themselves never
# change); then review the change with `git diff tests/e2e/golden tests/engine/checks/golden
# tests/engine/actions/golden tests/main/*/golden tests/wedge_calc/golden
# tests/main/project/saved_versions` like code before committing it.
#   tools/update_golden.sh [BUILD_DIR]    (default build-test, configured with -DQLV_TESTS=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
cmake --build "$build" --target test_e2e test_engine_checks test_engine_actions test_main_floating \
  test_wedge_calc test_main_slip test_main_summary_ui test_main_project
QLV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "$build/test_bin/test_e2e" \
  --gtest_filter='Samples/SampleRunTest.*'
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_engine_checks" --gtest_brief=1 >/dev/null
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_engine_actions" --gtest_filter='DoatsuGolden.*'
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_main_floating" --gtest_filter='FloatingSample.*'
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_wedge_calc" --gtest_filter='LomvexRun.OutputsEqualTheirGoldenCopies'
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_main_slip" --gtest_filter='SlipReportTest.*Golden*'
QLV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen "$build/test_bin/test_main_summary_ui" \
  --gtest_filter='FrmMatom.CaissonSampleReportAndCsv'
QLV_UPDATE_GOLDEN=1 "$build/test_bin/test_main_project" --gtest_filter='SavedVersions.*'
git status --short -- tests/e2e/golden tests/engine/checks/golden tests/engine/actions/golden \
  tests/main/floating/golden tests/main/slip/golden tests/main/summary/golden tests/wedge_calc/golden \
  tests/main/project/saved_versions
