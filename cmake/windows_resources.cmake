# The Windows program's resources: icon, visual-styles manifest and version, compiled into krzywnik.exe.
# Include after install.cmake, which makes the icon file.
if(NOT WIN32 OR NOT TARGET krzywnik)
  return()
endif()

set(rc_folder ${CMAKE_CURRENT_LIST_DIR}/../resources)
cmake_path(NORMAL_PATH rc_folder)
target_sources(krzywnik PRIVATE ${rc_folder}/krzywnik.rc)
# The script names its files without a folder: the manifest lies beside it, the icon in the build.
set_source_files_properties(${rc_folder}/krzywnik.rc PROPERTIES
  INCLUDE_DIRECTORIES "${rc_folder};${PROJECT_BINARY_DIR}/resources"
  OBJECT_DEPENDS "${rc_folder}/krzywnik.manifest;${PROJECT_BINARY_DIR}/resources/krzywnik.ico")
add_dependencies(krzywnik krzywnik_icons)

# ld stamps the build's time into the PE header: without it two builds of one commit make
# the same krzywnik.exe, and so the same zip and installer.
target_link_options(krzywnik PRIVATE -Wl,--no-insert-timestamp)
