# The long CTest entries and what each took (seconds, a sanitizer build with every CPU busy).
# CTest starts the costliest entries first, but it learns the costs only from an earlier run in
# the same build folder; a clean clone (CI) would start the entries in the order they are
# declared and end on a long one while the other CPUs idle. With these costs the long entries
# start first on the first run too. Each pair: a regular expression over the entry's name, then
# its seconds; the first that matches counts. A new entry that runs longer than about 10 s
# belongs here, and so does a parameterised test whose cases take more than a few seconds each:
# the cases of one without a cost share entries (gtest_groups.cmake). A plain suite of 15 s or
# more runs a test to an entry, each costed at its share of the suite unless a SUITE.TEST pattern
# names it. (A test program's entries take a change here at its next link.)
set(qlv_entry_costs
    "^Shards/ValueSizeSweep\\." 160
    "^LomvexDomainSweep$" 107
    "^EveryPage$" 101
    "^ToleranceEdges$" 100
    "^ToleranceEdges\\.TheRulesOwnEdges$" 27
    "^ToleranceEdges\\.ChamberSumsAndFillDepthsAtTheirTolerance$" 17
    "^EveryDialog\\.BlockDialogs" 40
    "^WavePointRelations\\.EveryTideRowsWaveStops" 35
    "^InputRelations\\.EachRowBrokenInASample" 33
    "^TurnedWalls\\.EveryAngleWithAndWithoutAJointPassesUnasked$" 28
    "^TypedInclinedBase\\.EverySlopeAndJointPassesUnasked$" 19
    "^TypedDecimals\\.EveryPageGrid" 25
    "^InputRelations\\.SoundNeighboursPass" 16
    "^LastPointUnregistered\\.EachRowBrokenStopsOrAsks" 15
    "^InputDomainsTyped$" 71
    "^FormsBearing$" 70
    "^DisplayCheck$" 66
    "^EveryDialog$" 62
    "^PageBoxWalk$" 55
    "^FigureTexts$" 50
    "^RunAtATerminal$" 52
    "^DialogDomainsTyped$" 45
    "^qlv_words$" 44
    "^WavePointRelations$" 41
    "^CheckListWalk$" 35
    "^TurnedWalls$" 36
    "^Shards/CalculationWalk\\." 30
    "^TypedDecimals$" 33
    "^InputRelations$" 33
    "^EveryKind/BlockMemberSweep\\." 20
    "^LevelStacks$" 30
    "^BlockDialogRules$" 29
    "^Samples/SampleWindows\\.InputPagesInEveryState/" 27
    "^ReturnKey$" 27
    "^KeptDecimalsWalk$" 27
    "^Projects/StoppedValues\\." 26
    "^EngineStops$" 25
    "^EngineFolder$" 24
    "^BlockDialogsTyped$" 23
    "^LabelCells$" 23
    "^MainWindowTest$" 20
    "^WholeNumberItems$" 20
    "^LomvexRun$" 18
    "^UserDriveTest$" 18
    "^Form1Boxes$" 18
    "^ViewerWindow$" 18
    "^TypedInclinedBase$" 21
    "^TypedCodes$" 17
    "^EscapeDialogs$" 17
    "^Samples/EngineSweep\\." 16
    "^run_without_display$" 16
    "^WallVerdictRelations$" 15
    "^LastPointUnregistered$" 15
    "^MoveToolsClosed$" 15
    "^readme_lines$" 14
    "^Samples/InputDomainSweep\\..*coverage_" 20
    "^Samples/InputDomainSweep\\." 13
    "^FpWidthWalk$" 12
    "^Samples/SampleWindows\\.CheckWindows/" 12
    "^Screens$" 12
    "^run_two_projects$" 12
    "^PassiveBearingSeismicRelations$" 11
    "^NameLimits$" 11
    "^Pltdxf$" 11
    "^PositionWalk$" 11
    "^Samples/ConditionsLayout\\." 11
    "^FrmBlkKsnTest$" 11
    "^InputDomainsTest$" 11
    "^LomvexDomain$" 11
    "^run_projects$" 10
    "^ChildWaitProcess$" 10
    "^Forms/BoxFileWalk\\." 8
    "^Projects/FactorWalk\\." 8
    "^Projects/InputCodeWalk\\." 8
    "^Projects/DamagedLines\\." 7)

# Long suites whose tests share one set-up (an engine run kept for the process): a test to an
# entry would repeat it, so they stay one entry.
set(qlv_whole_suites FormsBearing FigureTexts EscapeDialogs InputDomainsTest)

# The cost of entry name from the table above, in out (empty when none matches).
function(qlv_entry_cost name out)
  set(pairs ${qlv_entry_costs})
  while(pairs)
    list(POP_FRONT pairs pattern seconds)
    if(name MATCHES "${pattern}")
      set(${out} ${seconds} PARENT_SCOPE)
      return()
    endif()
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()
