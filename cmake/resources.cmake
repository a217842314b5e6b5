# The target `resources` makes the game's resources from assets/. The picture and sound tools keep
# their own account of what has changed, so touching one sheet redraws only what it shows in.

# The system's own interpreter comes first: it is the one that has Debian's numpy.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

set(BRACKMOOR_BORROWED_RESOURCES "" CACHE PATH "Another build's resources, in place of making them")
# The desktop's icons lie beside the resources, as the theme's folders.
if(BRACKMOOR_BORROWED_RESOURCES)
  set(resources ${BRACKMOOR_BORROWED_RESOURCES})
  cmake_path(GET resources PARENT_PATH icons)
  set(icons ${icons}/icons)
  # The program looks for them beside itself.
  file(CREATE_LINK ${resources} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
  add_custom_target(resources)
  return()
endif()

set(resources ${PROJECT_BINARY_DIR}/resources)
set(icons ${PROJECT_BINARY_DIR}/icons)
set(assets ${PROJECT_SOURCE_DIR}/assets)
file(MAKE_DIRECTORY ${resources})
find_file(FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

# make_resources(KIND SOURCE_GLOB COMMAND... [USES_TERMINAL]). The last word shows progress live.
function(make_resources kind glob)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${glob} ${assets}/tools/*.py)
  set(stamp ${PROJECT_BINARY_DIR}/${kind}.stamp)
  # The list itself is a dependency, so that taking a source away counts as a change.
  set(list ${PROJECT_BINARY_DIR}/${kind}.sources)
  file(CONFIGURE OUTPUT ${list} CONTENT "${sources}")
  add_custom_command(OUTPUT ${stamp} DEPENDS ${sources} ${list} COMMENT "Making the ${kind}"
                     COMMAND ${ARGN} COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  set(stamps ${stamps} ${stamp} PARENT_SCOPE)
endfunction()

file(GLOB particles CONFIGURE_DEPENDS ${assets}/particles/*.plist)
make_resources(pictures ${assets}/*.svg
               ${PYTHON} -B ${assets}/tools/pictures.py ${resources} ${assets} USES_TERMINAL)
make_resources(sounds ${assets}/sounds/*.py
               ${PYTHON} -B ${assets}/tools/sounds.py ${resources} ${assets}/sounds)
make_resources(levels ${assets}/campaign/*.txt ${PYTHON} -B ${assets}/tools/levels.py
               ${resources}/Customer_Item_Marlowick.plist ${assets}/campaign)
make_resources(particles ${assets}/particles/*.plist ${CMAKE_COMMAND} -E copy ${particles} ${resources})
make_resources(font ${FONT} ${CMAKE_COMMAND} -E copy ${FONT} ${resources}/Font.ttf)
make_resources(icons ${assets}/*.svg ${PYTHON} -B ${assets}/tools/icons.py ${icons} ${assets})
add_custom_target(resources ALL DEPENDS ${stamps})

add_custom_target(contact-sheets DEPENDS resources
                  COMMAND ${PYTHON} -B ${assets}/tools/contact_sheets.py ${resources}
                          ${PROJECT_BINARY_DIR}/contact-sheets ${assets})
