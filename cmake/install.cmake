# What `cmake --install` puts in place. The program finds its library and resources from where it is.
set_target_properties(brackmoor PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
install(TARGETS brackmoor game)
install(DIRECTORY ${resources}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brackmoor)
install(FILES src/desktop/brackmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/Window_Icon.png RENAME brackmoor.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
