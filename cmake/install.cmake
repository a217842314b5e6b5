# What `cmake --install` puts in place. The program finds its library and resources from where it is,
# or where that cannot be told, as without /proc, where they were to be installed: the loader cannot
# make out $ORIGIN there, and goes on to the library folder named whole.
set_target_properties(installed_brackmoor PROPERTIES
                      OUTPUT_NAME brackmoor RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/installed
                      BUILD_WITH_INSTALL_RPATH ON
                      INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR};${CMAKE_INSTALL_FULL_LIBDIR}")
install(TARGETS installed_brackmoor game)
install(DIRECTORY ${resources}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brackmoor)
# The font's licence goes wherever the font goes.
install(FILES docs/Font-OFL.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/brackmoor)
install(FILES docs/CREDITS DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brackmoor)
install(FILES src/desktop/brackmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/desktop/brackmoor.metainfo.xml RENAME org.brackmoor.Brackmoor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
