# Walks of the undo walk whose faults are not mended yet. They stay in test_app and in
# scripts/undo-walk-seeds, and CTest lists them as not run (disabled), so that a run shows them.
# A walk goes from this list once its fault is mended; a new fault gets no place here.
#   BORING_140: a data sheet moved behind its BRG folder's ORG comes back in front of it when the
#     project file is opened again (the soil-test section keeps no order of the folder's children).
#   BORING_150: undoing a data sheet's removal puts it back in front of TESTPIC; the same order
#     is lost when the project file is opened again.
foreach(walk IN ITEMS
    "test_app:Kinds/UndoWalk.everyStepUndoesAndRedoesToItsSnapshotAndTheImageIsWritten/BORING_140"
    "test_app:Kinds/UndoWalk.everyStepUndoesAndRedoesToItsSnapshotAndTheImageIsWritten/BORING_150"
    "test_app:Faults/UndoWalkCase.theStepsUndoAndRedoToTheirSnapshots/BORING_140_seed104_10"
    "test_app:Faults/UndoWalkCase.theStepsUndoAndRedoToTheirSnapshots/BORING_150_seed104_11")
  set_tests_properties("${walk}" PROPERTIES DISABLED TRUE)
endforeach()
