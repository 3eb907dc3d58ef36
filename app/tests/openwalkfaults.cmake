# Walks of the undo walk whose faults are not mended yet. They stay in test_app and in
# scripts/undo-walk-seeds, and CTest lists them as not run (disabled), so that a run shows them.
# A walk goes from this list once its fault is mended; a new fault gets no place here.
#   BORING_150: undoing a data sheet's removal puts it back in front of TESTPIC.
foreach(walk IN ITEMS
    "test_app:Kinds/UndoWalk.everyStepUndoesAndRedoesToItsSnapshotAndTheImageIsWritten/BORING_150")
  set_tests_properties("${walk}" PROPERTIES DISABLED TRUE)
endforeach()
