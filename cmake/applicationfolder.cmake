# Makes FOLDER an application folder of its own over the staged installation STAGE: the core
# hard-linked (the core's application folder is the real folder of its file, and the loader knows
# a library by its inode, so the add-ins and modules that find the stage's core find this one),
# every other entry of the stage linked, and ADDIN a folder of its own whose entries link the
# stage's add-ins. What a test adds to that ADDIN stays out of the stage, and goes at the next build.
#
#   cmake -DSTAGE=<stage> -DFOLDER=<folder> -P applicationfolder.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/ADDIN")
file(GLOB entries RELATIVE "${STAGE}" "${STAGE}/*")
foreach(entry IN LISTS entries)
  if(entry STREQUAL "pelnabase.so")
    file(CREATE_LINK "${STAGE}/${entry}" "${FOLDER}/${entry}")
  elseif(NOT entry STREQUAL "ADDIN")
    file(CREATE_LINK "${STAGE}/${entry}" "${FOLDER}/${entry}" SYMBOLIC)
  endif()
endforeach()
file(GLOB addins RELATIVE "${STAGE}/ADDIN" "${STAGE}/ADDIN/*")
foreach(entry IN LISTS addins)
  file(CREATE_LINK "${STAGE}/ADDIN/${entry}" "${FOLDER}/ADDIN/${entry}" SYMBOLIC)
endforeach()
