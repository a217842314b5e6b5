# The rooms of the code, and who may include whom. A room sees the headers of the rooms that it
# names and no others: naming is not passed on. A room's headers are reached through a door, a
# folder of the build's own that links the room's folder, so that "NAME/x.h" is found only by a
# target that names the room. An outside library is seen only by the rooms that name it, and by
# those that name a room whose own headers include it.

# stop_outside_headers(LIBRARY PATTERN...) makes, in place of each header of the outside library
# that matches in the system's include folders, such as "sqlite3*.h" or "SDL2/*.h", a header that
# stops the build. The rooms added after it that neither name the library nor see it passed on by a
# room that they name find those first, where any compile would otherwise find the real ones.
function(stop_outside_headers library)
  string(MAKE_C_IDENTIFIER ${library} id)
  set(stoppers ${PROJECT_BINARY_DIR}/rooms/outside/${id})
  foreach(folder ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    set(headers)
    foreach(pattern ${ARGN})
      # A folder's pattern takes in its subfolders too; one of the include folder, only itself.
      if(pattern MATCHES "/")
        file(GLOB_RECURSE found RELATIVE ${folder} ${folder}/${pattern})
      else()
        file(GLOB found RELATIVE ${folder} ${folder}/${pattern})
      endif()
      list(APPEND headers ${found})
    endforeach()
    foreach(header ${headers})
      file(CONFIGURE OUTPUT ${stoppers}/${header} CONTENT
           "#error \"<${header}> is an outside library's: only the rooms that name it include it\"\n")
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY stopped_libraries ${library})
endfunction()

# The name by which a room's folder is included: its path below src/ or tools/, so that
# src/desktop/save is "desktop/save/x.h".
function(door_name folder result)
  cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
  string(REPLACE "/" ";" parts ${path})
  list(POP_FRONT parts)
  list(JOIN parts "/" path)
  set(${result} ${path} PARENT_SCOPE)
endfunction()

# see_rooms(TARGET ROOM...) lets a target include the headers of the rooms named, and links those
# that are libraries of their own; the game's rooms come in its library or its archive, which each
# program links.
function(see_rooms target)
  foreach(room ${ARGN})
    target_link_libraries(${target} PRIVATE ${room}_headers)
    get_target_property(type ${room} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
      target_link_libraries(${target} PUBLIC ${room})
    endif()
  endforeach()
endfunction()

# add_room(NAME FOLDER [STATIC] [USES ROOM...] [LIBRARIES OUTSIDE...] [PASSES_ON OUTSIDE...])
# makes a library of a folder's sources, less main.cpp and the folders of rooms within it, which
# are added before it. The room includes its own headers and those of the rooms that it USES. It
# alone includes the outside LIBRARIES that it names; those that it PASSES_ON its own headers
# include, so that the rooms that name it see them too.
function(add_room name folder)
  cmake_parse_arguments(room "STATIC" "" "USES;LIBRARIES;PASSES_ON" ${ARGN})
  cmake_path(ABSOLUTE_PATH folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  list(REMOVE_ITEM sources ${folder}/main.cpp)
  get_property(room_folders GLOBAL PROPERTY room_folders)
  set(inner_folders)
  foreach(other ${room_folders})
    cmake_path(IS_PREFIX other ${folder} NORMALIZE is_outer)
    if(is_outer)
      message(FATAL_ERROR "The room in ${folder} lies in the room of ${other}: add it first")
    endif()
    cmake_path(IS_PREFIX folder ${other} NORMALIZE is_inner)
    if(is_inner)
      list(FILTER sources EXCLUDE REGEX "^${other}/")
      list(APPEND inner_folders ${other})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY room_folders ${folder})
  set_property(GLOBAL APPEND PROPERTY rooms ${name})
  if(room_STATIC)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} OBJECT ${sources})
  endif()
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  # The door shows the folder whole, or, where rooms lie within it, all of it but their folders.
  door_name(${folder} door_path)
  set(door ${PROJECT_BINARY_DIR}/rooms/${name}/${door_path})
  if(inner_folders)
    # Not into the folder itself, through the link of an earlier configuration.
    if(IS_SYMLINK ${door})
      file(REMOVE ${door})
    endif()
    file(GLOB entries RELATIVE ${folder} ${folder}/*)
    file(MAKE_DIRECTORY ${door})
    foreach(entry ${entries})
      if(NOT ${folder}/${entry} IN_LIST inner_folders)
        file(CREATE_LINK ${folder}/${entry} ${door}/${entry} SYMBOLIC)
      endif()
    endforeach()
  else()
    cmake_path(GET door PARENT_PATH door_parent)
    file(MAKE_DIRECTORY ${door_parent})
    file(CREATE_LINK ${folder} ${door} SYMBOLIC)
  endif()
  set_target_properties(${name} PROPERTIES ROOM_USES "${room_USES}" ROOM_DOOR ${door})
  add_library(${name}_headers INTERFACE)
  target_include_directories(${name}_headers INTERFACE ${PROJECT_BINARY_DIR}/rooms/${name})
  target_link_libraries(${name}_headers INTERFACE ${room_PASSES_ON})

  target_link_libraries(${name} PRIVATE ${name}_headers ${room_LIBRARIES})
  see_rooms(${name} ${room_USES})

  set(seen ${room_LIBRARIES} ${room_PASSES_ON})
  foreach(room ${room_USES})
    get_target_property(passed_on ${room}_headers INTERFACE_LINK_LIBRARIES)
    if(passed_on)
      list(APPEND seen ${passed_on})
    endif()
  endforeach()
  get_property(stopped GLOBAL PROPERTY stopped_libraries)
  foreach(library ${stopped})
    if(NOT library IN_LIST seen)
      string(MAKE_C_IDENTIFIER ${library} id)
      target_include_directories(${name} BEFORE PRIVATE ${PROJECT_BINARY_DIR}/rooms/outside/${id})
    endif()
  endforeach()
endfunction()

# add_program(NAME FOLDER USES ROOM...) makes build/NAME of a folder's main.cpp, which sees the
# rooms named, and links those that are libraries of their own.
function(add_program name folder)
  cmake_parse_arguments(program "" "" "USES" ${ARGN})
  add_executable(${name} ${folder}/main.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  see_rooms(${name} ${program_USES})
  add_dependencies(${name} resources)
endfunction()

# write_rooms(FILE) writes a line for each room: its name, the rooms that it names, its door, and
# the folders in which its compile looks for headers, in that order, parted by tabs.
function(write_rooms file)
  get_property(rooms GLOBAL PROPERTY rooms)
  set(lines)
  foreach(room ${rooms})
    get_target_property(uses ${room} ROOM_USES)
    get_target_property(door ${room} ROOM_DOOR)
    string(JOIN " " uses ${uses})
    string(APPEND lines "${room}\t${uses}\t${door}\t"
           "$<JOIN:$<TARGET_PROPERTY:${room},INCLUDE_DIRECTORIES>,\t>\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${lines}")
endfunction()
