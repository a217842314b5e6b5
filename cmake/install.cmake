# What `cmake --install` puts in place: the program, which carries the game within itself, and its
# data. The program finds its resources from where it is, so that the install may be moved.
set_target_properties(installed_brackmoor PROPERTIES
                      OUTPUT_NAME brackmoor RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/installed)
install(TARGETS installed_brackmoor)
install(DIRECTORY ${resources}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brackmoor)
# The font's licence goes wherever the font goes.
install(FILES docs/Font-OFL.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/brackmoor)
install(FILES docs/CREDITS DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brackmoor)
install(FILES src/desktop/brackmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/desktop/brackmoor.metainfo.xml RENAME org.brackmoor.Brackmoor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
