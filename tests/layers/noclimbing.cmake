# Fails, naming each, where a source file under ROOT's layer folders includes
# a header by a path that climbs out of its own folder ("../…"): the compiler
# looks for such a header beside the including file first, where every
# folder of the source tree is in reach, past the layers' include paths.
#   cmake -DROOT=<folder> -P noclimbing.cmake
set(found)
foreach(folder platform common content shell exam answering study practice quizzes access)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][.][.]?/")
    if(climbing)
      list(APPEND found "${source}: ${climbing}")
    endif()
  endforeach()
endforeach()
foreach(line IN LISTS found)
  message(NOTICE "${line}")
endforeach()
if(found)
  message(FATAL_ERROR "includes that climb out of their folder")
endif()
