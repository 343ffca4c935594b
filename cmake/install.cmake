# Where an installed Krzywnik lies: the program, its desktop entry, its icon and its manual pages at the places desktops and man look.
if(NOT TARGET krzywnik)
  return()
endif()
include(GNUInstallDirs)

set(KRZYWNIK_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../resources)
cmake_path(NORMAL_PATH KRZYWNIK_RESOURCES)
set(KRZYWNIK_ICON_DIR ${PROJECT_BINARY_DIR}/resources)

# The icon is drawn once, as XPM; the other formats are made from it in the build.
# A cross build cannot run the tool it builds: point this at one built for the host.
set(KRZYWNIK_ICON_CONVERT "" CACHE FILEPATH "icon_convert built for the build machine (cross builds only)")
if(KRZYWNIK_ICON_CONVERT)
  set(icon_convert ${KRZYWNIK_ICON_CONVERT})
else()
  add_executable(icon_convert ${KRZYWNIK_RESOURCES}/icon_convert.cpp)
  target_link_libraries(icon_convert PRIVATE Qt6::Gui)
  set(icon_convert icon_convert)
endif()

# Made on every system, not only for Windows, so that the resource script can be checked anywhere.
foreach(format png ico)
  add_custom_command(
    OUTPUT ${KRZYWNIK_ICON_DIR}/krzywnik.${format}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRZYWNIK_ICON_DIR}
    COMMAND ${icon_convert} ${KRZYWNIK_RESOURCES}/krzywnik.xpm ${KRZYWNIK_ICON_DIR}/krzywnik.${format}
    DEPENDS ${KRZYWNIK_RESOURCES}/krzywnik.xpm ${icon_convert}
    COMMENT "Making krzywnik.${format} from krzywnik.xpm"
    VERBATIM)
endforeach()
add_custom_target(krzywnik_icons ALL DEPENDS ${KRZYWNIK_ICON_DIR}/krzywnik.png ${KRZYWNIK_ICON_DIR}/krzywnik.ico)

install(TARGETS krzywnik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Named by the program's AppStream id, as software centres match the two.
install(FILES ${KRZYWNIK_RESOURCES}/org.example.Krzywnik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRZYWNIK_RESOURCES}/org.example.Krzywnik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KRZYWNIK_ICON_DIR}/krzywnik.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${KRZYWNIK_RESOURCES}/krzywnik.xpm DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps)
# Manual pages go compressed, as man reads them and as distributions ship them (gzip -9n:
# no name and no time stamp inside, so the build is reproducible).
set(KRZYWNIK_MAN_DIR ${PROJECT_BINARY_DIR}/man)
foreach(language en pl)
  set(page ${KRZYWNIK_RESOURCES}/man/krzywnik.1)
  if(language STREQUAL pl)
    set(page ${KRZYWNIK_RESOURCES}/man/krzywnik.pl.1)
  endif()
  add_custom_command(
    OUTPUT ${KRZYWNIK_MAN_DIR}/${language}/krzywnik.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRZYWNIK_MAN_DIR}/${language}
    COMMAND sh -c "gzip -9n -c '${page}' > '${KRZYWNIK_MAN_DIR}/${language}/krzywnik.1.gz'"
    DEPENDS ${page}
    VERBATIM)
  list(APPEND KRZYWNIK_MAN_PAGES ${KRZYWNIK_MAN_DIR}/${language}/krzywnik.1.gz)
endforeach()
add_custom_target(krzywnik_man ALL DEPENDS ${KRZYWNIK_MAN_PAGES})
install(FILES ${KRZYWNIK_MAN_DIR}/en/krzywnik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KRZYWNIK_MAN_DIR}/pl/krzywnik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
