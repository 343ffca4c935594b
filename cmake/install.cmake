# Where an installed Krzywnik lies: the program, its desktop entry, its icon and its manual pages at the places desktops and man look.
if(NOT TARGET krzywnik)
  return()
endif()
include(GNUInstallDirs)

set(KRZYWNIK_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../resources)
cmake_path(NORMAL_PATH KRZYWNIK_RESOURCES)
set(KRZYWNIK_ICON_DIR ${PROJECT_BINARY_DIR}/resources)

# The icon is drawn once, as SVG; every size and the Windows icon are rendered from it in the
# build. (The XPM beside it is the same 32 x 32 picture, for the window's own icon.)
# A cross build cannot run the tool it builds: point this at one built for the host.
set(KRZYWNIK_ICON_CONVERT "" CACHE FILEPATH "icon_convert built for the build machine (cross builds only)")
if(KRZYWNIK_ICON_CONVERT)
  set(icon_convert ${KRZYWNIK_ICON_CONVERT})
else()
  add_executable(icon_convert ${KRZYWNIK_RESOURCES}/icon_convert.cpp)
  target_link_libraries(icon_convert PRIVATE Qt6::Gui Qt6::Svg)
  set(icon_convert icon_convert)
endif()

set(KRZYWNIK_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_files ${KRZYWNIK_ICON_DIR}/krzywnik.png ${KRZYWNIK_ICON_DIR}/krzywnik.ico)
# Made on every system, not only for Windows, so that the resource script can be checked anywhere.
foreach(format png ico)
  add_custom_command(
    OUTPUT ${KRZYWNIK_ICON_DIR}/krzywnik.${format}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRZYWNIK_ICON_DIR}
    COMMAND ${icon_convert} ${KRZYWNIK_RESOURCES}/krzywnik.svg ${KRZYWNIK_ICON_DIR}/krzywnik.${format} 32
    DEPENDS ${KRZYWNIK_RESOURCES}/krzywnik.svg ${icon_convert}
    COMMENT "Making krzywnik.${format} from krzywnik.svg"
    VERBATIM)
endforeach()
foreach(size ${KRZYWNIK_ICON_SIZES})
  set(png ${KRZYWNIK_ICON_DIR}/${size}x${size}/krzywnik.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KRZYWNIK_ICON_DIR}/${size}x${size}
    COMMAND ${icon_convert} ${KRZYWNIK_RESOURCES}/krzywnik.svg ${png} ${size}
    DEPENDS ${KRZYWNIK_RESOURCES}/krzywnik.svg ${icon_convert}
    COMMENT "Making the ${size} px icon from krzywnik.svg"
    VERBATIM)
  list(APPEND icon_files ${png})
  if(NOT WIN32)
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()
add_custom_target(krzywnik_icons ALL DEPENDS ${icon_files})

# The rest is what a Linux desktop finds; the Windows program goes out as a folder of its
# own (cmake/windows_package.cmake).
if(WIN32)
  return()
endif()
install(FILES ${KRZYWNIK_RESOURCES}/krzywnik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(TARGETS krzywnik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Named by the program's AppStream id, as software centres match the two.
install(FILES ${KRZYWNIK_RESOURCES}/org.example.Krzywnik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KRZYWNIK_RESOURCES}/org.example.Krzywnik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
