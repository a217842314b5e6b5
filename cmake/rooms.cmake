# add_room(NAME FOLDER [STATIC] [USES ROOM...]) makes a library of a folder's sources, less main.cpp.
# Its headers are reached through a link in an include folder of its own, so that "NAME/x.h" is
# found only by the targets that use the room.
function(add_room name folder)
  cmake_parse_arguments(room "STATIC" "" "USES" ${ARGN})
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  if(room_STATIC)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} OBJECT ${sources})
  endif()
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  set(door ${PROJECT_BINARY_DIR}/rooms/${name})
  cmake_path(GET folder FILENAME folder_name)
  file(MAKE_DIRECTORY ${door})
  file(CREATE_LINK ${folder} ${door}/${folder_name} SYMBOLIC)
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE ${door})
  list(TRANSFORM room_USES APPEND _headers)
  target_link_libraries(${name}_headers INTERFACE ${room_USES})
  target_link_libraries(${name} PUBLIC ${name}_headers)
endfunction()

# add_program(NAME FOLDER USES LIBRARY...) makes build/NAME of a folder's main.cpp.
function(add_program name folder)
  cmake_parse_arguments(program "" "" "USES" ${ARGN})
  add_executable(${name} ${folder}/main.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${program_USES})
  add_dependencies(${name} resources)
endfunction()
